// The server's operations on the listing of one business object. The calls throw as OperationClient's do.
#pragma once

#include "server/listing/listing_filters.h"
#include "server/operation_client.h"

namespace BusinessObjects {

inline constexpr auto customer = "customer";
inline constexpr auto salesInvoice = "sales-invoice";

} // namespace BusinessObjects

class DefaultListingMetaDataClient
{
public:
    DefaultListingMetaDataClient(ApiCalls &calls, Credentials credentials, QString businessObject);

    Task<ApiResult<ListingMetadataOut>> getMetaData() const;

private:
    OperationClient m_operations;
    QString m_businessObject;
};

class DefaultListingClient
{
public:
    DefaultListingClient(ApiCalls &calls, Credentials credentials, QString businessObject);

    // The offset is the number of items that the caller already has.
    Task<ApiResult<ListingItemsOut>> getList(int count, const ListParams &params, int offset = 0) const;

private:
    OperationClient m_operations;
    QString m_businessObject;
};

// Only customers have actions.
class DefaultActionsClient
{
public:
    DefaultActionsClient(ApiCalls &calls, Credentials credentials);

    Task<ApiResult<Json>> submitAction(const QString &actionId, const QString &itemId, const QString &notes) const;

private:
    OperationClient m_operations;
};
