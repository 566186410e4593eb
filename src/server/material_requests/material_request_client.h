// The server's operations on requests for stock and their transfers. The calls throw as OperationClient's do.
#pragma once

#include "server/material_requests/material_request_messages.h"
#include "server/operation_client.h"

// One client serves many calls, since its methods are const and a running call carries its own
// request. The ApiCalls given to the constructor is held by reference, so it must outlive the
// client and the calls still running.
class MaterialRequestClient
{
public:
    MaterialRequestClient(ApiCalls &calls, Credentials credentials);

    // One page, from the row at `start`.
    Task<ApiResult<MaterialRequestResponseOut>> getMaterialRequest(const QString &posProfileId, int start,
                                                                   MaterialRequestType type,
                                                                   const MaterialRequestFilter &filter) const;
    Task<ApiResult<MaterialRequestDetails>> getMaterialRequestDetails(const QString &id,
                                                                      MaterialRequestType type) const;
    Task<ApiResult<WarehousesResponseOut>> getWarehouses(const QString &posProfileId) const;
    Task<ApiResult<MaterialTransactionOut>> stopMaterialRequest(const QString &id) const;
    Task<ApiResult<MaterialTransactionOut>> createMaterialRequest(const CreateMaterialRequestInputModel &request) const;
    // May be repeated for one request: `stockEntry` then holds the entry from the previous answer,
    // and is empty the first time.
    Task<ApiResult<ValidateMaterialRequestOut>>
    validateMaterialTransfer(const ValidateMaterialRequestIn &transfer) const;
    // Takes no items, so the quantities must have gone through validateMaterialTransfer before.
    Task<ApiResult<ValidateMaterialRequestOut>> submitMaterialTransfer(const SubmitMaterialTransferIn &transfer) const;

private:
    OperationClient m_operations;
};
