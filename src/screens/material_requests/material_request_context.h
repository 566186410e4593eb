// What every material-request screen works with, and the dealings with the server that they share.
#pragma once

#include "components/items/list/item_list_controller.h"
#include "server/material_requests/material_request_client.h"

class POSSession;
class PrinterService;
class RightsChecker;

struct MaterialRequestContext
{
    std::shared_ptr<POSSession> session;
    RightsChecker &rights;
    ItemListDevices devices;
    PrinterService &printer;
    QString temporaryDirectory;

    MaterialRequestClient client() const;
    // In the error dialog, unless the user has been told already.
    void showFailure(const ApiFailure &failure) const;
    // Tells the user how it went. True when the request is now stopped.
    Task<bool> stopMaterialRequest(QString id) const;
};

// Logs the exception, and gives the failure "error".
ApiFailure plainFailureOf(const std::exception &exception);

// For the calls that neither sign out nor open a dialog of their own when the transport fails.
template <typename T>
Task<ApiResult<T>> callPlainly(Task<ApiResult<T>> call)
{
    try {
        co_return co_await std::move(call);
    } catch (const std::exception &exception) {
        co_return ApiResult<T>(std::unexpect, plainFailureOf(exception));
    }
}
