// The server's operations on the deletion of the user's own account. The calls throw as OperationClient's do.
#pragma once

#include "server/operation_client.h"

#include <vector>

class Wire;

// Moments are UTC, as "yyyy-MM-dd HH:mm:ss".
struct DeletionMasterDataOut
{
    std::vector<QString> deletionReasons;
    bool hasDeletionRequest = false;
    bool enableUserDeletionRequest = false;
    QString willDeleteAt;
};

struct RequestUserDeletionOut
{
    QString willDeleteAt;
};

void wireFields(Wire &wire, DeletionMasterDataOut &data);
void wireFields(Wire &wire, RequestUserDeletionOut &request);

class AccountDeletionClient
{
public:
    AccountDeletionClient(ApiCalls &calls, Credentials credentials);

    Task<ApiResult<DeletionMasterDataOut>> getDeletionMasterData() const;
    // The reason is empty when none was chosen.
    Task<ApiResult<RequestUserDeletionOut>> requestUserDeletion(const QString &reason) const;
    Task<ApiResult<Json>> cancelUserDeletion() const;

private:
    OperationClient m_operations;
};
