/*
 * Gives the request screens their server client and a common way to stop a request and report
 * failures.
 */
#include "screens/material_requests/material_request_context.h"

#include "core/localizations.h"
#include "core/logging.h"
#include "server/api_errors.h"
#include "services/session/pos_session.h"

MaterialRequestClient MaterialRequestContext::client() const
{
    // Made afresh at each call, so it carries the credentials of the session's current user.
    return {session->calls(), session->user()->credentials()};
}

void MaterialRequestContext::showFailure(const ApiFailure &failure) const
{
    // A failure without a message is passed over silently.
    if (!failure.message.isEmpty())
        session->prompts().showErrorDialog(failure.message);
}

Task<bool> MaterialRequestContext::stopMaterialRequest(QString id) const
{
    const auto reply = co_await session->api().callApi(client().stopMaterialRequest(id));
    if (reply)
        session->prompts().showToast(valueOf("end_material_request_successfully"));
    else
        showFailure(reply.error());
    // Callers refresh on true; the user has been told of either outcome by then.
    co_return reply.has_value();
}

// The exception's text goes to the log, while the user gets a general message.
ApiFailure plainFailureOf(const std::exception &exception)
{
    makeLogger("MaterialRequestClient").error(QString::fromUtf8(exception.what()));
    return {typeNameOf(exception), valueOf("error")};
}
