/*
 * Maps three operations on account deletion to the server's methods: one read with get, two
 * changes sent with post. The wireFields() overloads tie the server's field names to the structs
 * that the replies are read into.
 */
#include "server/account/account_deletion_client.h"

#include "server/wire.h"

void wireFields(Wire &wire, DeletionMasterDataOut &data)
{
    // Named so that the field is accounted for, though the struct keeps no value for it.
    wire.dropped<double>("delete_after_days");
    wire.field("deletion_reasons", data.deletionReasons);
    wire.field("has_deletion_request", data.hasDeletionRequest);
    wire.field("enable_user_deletion_request", data.enableUserDeletionRequest);
    wire.field("will_delete_at", data.willDeleteAt);
}

void wireFields(Wire &wire, RequestUserDeletionOut &request)
{
    wire.field("will_delete_at", request.willDeleteAt);
}

AccountDeletionClient::AccountDeletionClient(ApiCalls &calls, Credentials credentials)
    : m_operations(calls, std::move(credentials), makeLogger("AccountDeletionClient"))
{}

Task<ApiResult<DeletionMasterDataOut>> AccountDeletionClient::getDeletionMasterData() const
{
    return m_operations.get<DeletionMasterDataOut>(
        {.name = "getDeletionMasterData", .method = "get_user_deletion_master_data", .isBelowSitePath = true});
}

// Not a coroutine itself: the reason is copied into the JSON before this returns, so the caller's
// string need not outlive the call. An empty reason is still sent, as an empty string.
Task<ApiResult<RequestUserDeletionOut>> AccountDeletionClient::requestUserDeletion(const QString &reason) const
{
    return m_operations.post<RequestUserDeletionOut>(
        {.name = "requestUserDeletion", .method = "request_user_deletion", .isBelowSitePath = true},
        Json{{"reason", reason.toStdString()}});
}

Task<ApiResult<Json>> AccountDeletionClient::cancelUserDeletion() const
{
    return m_operations.post<Json>(
        {.name = "cancelUserDeletion", .method = "cancel_user_deletion", .isBelowSitePath = true});
}
