/*
 * Turns calls about stock requests and their transfers into HTTP operations: a method names the
 * operation, puts its parameters in a query or a message struct in a JSON body, and hands both to
 * m_operations, which sends them and reads the answer into the result type. Nothing is remembered
 * between calls. A transfer takes two of them, validateMaterialTransfer and then
 * submitMaterialTransfer, the second carrying the stock entry that the first one's answer names.
 */
#include "server/material_requests/material_request_client.h"

#include "server/search_query.h"

MaterialRequestClient::MaterialRequestClient(ApiCalls &calls, Credentials credentials)
    : m_operations(calls, std::move(credentials), makeLogger("MaterialRequestClient"))
{}

Task<ApiResult<MaterialRequestResponseOut>>
MaterialRequestClient::getMaterialRequest(const QString &posProfileId, int start, MaterialRequestType type,
                                          const MaterialRequestFilter &filter) const
{
    // Only this operation wants the type in lower case.
    const Query query = apiVersion(2)
                            .add("pos_profile_id", posProfileId)
                            .add("start", start)
                            .add("limit", searchPageSize)
                            .add("transfer_type", toString(type).toLower())
                            .addIfNotEmpty("warehouse", filter.warehouse)
                            .addIfPresent("schedule_date", filter.scheduleDate)
                            .addIfNotEmpty("search", filter.search);
    return m_operations.get<MaterialRequestResponseOut>({"getMaterialRequest", "get_material_requests", query});
}

Task<ApiResult<MaterialRequestDetails>> MaterialRequestClient::getMaterialRequestDetails(const QString &id,
                                                                                         MaterialRequestType type) const
{
    // The type goes out just as toString spells it, unlike in getMaterialRequest, so a helper
    // shared by both queries would have to keep the two spellings apart.
    const Query query = Query().add("id", id).add("transfer_type", toString(type)).add("api_version", 2);
    return m_operations.get<MaterialRequestDetails>(
        {"getMaterialRequestDetails", "get_material_request_details", query});
}

Task<ApiResult<WarehousesResponseOut>> MaterialRequestClient::getWarehouses(const QString &posProfileId) const
{
    return m_operations.get<WarehousesResponseOut>(
        {"getWarehouses", "get_warehouses", Query().add("pos_profile_id", posProfileId)});
}

Task<ApiResult<MaterialTransactionOut>> MaterialRequestClient::stopMaterialRequest(const QString &id) const
{
    // The id travels in the query and the POST has no body, as this picks the overload of post
    // that takes the operation alone.
    return m_operations.post<MaterialTransactionOut>(
        {"stopMaterialRequest", "stop_material_request", Query().add("id", id)});
}

Task<ApiResult<MaterialTransactionOut>>
MaterialRequestClient::createMaterialRequest(const CreateMaterialRequestInputModel &request) const
{
    return m_operations.post<MaterialTransactionOut>({"createMaterialRequest", "create_material_request"},
                                                     toJson(request));
}

Task<ApiResult<ValidateMaterialRequestOut>>
MaterialRequestClient::validateMaterialTransfer(const ValidateMaterialRequestIn &transfer) const
{
    return m_operations.post<ValidateMaterialRequestOut>(
        {"validateMaterialTransfer", "validate_material_transfer", apiVersion(1)}, toJson(transfer));
}

Task<ApiResult<ValidateMaterialRequestOut>>
MaterialRequestClient::submitMaterialTransfer(const SubmitMaterialTransferIn &transfer) const
{
    // The version is 2 against the validation's 1, though both answers are read into
    // ValidateMaterialRequestOut.
    return m_operations.post<ValidateMaterialRequestOut>(
        {"submitMaterialTransfer", "submit_material_transfer", apiVersion(2)}, toJson(transfer));
}
