/*
 * Turns calls on a business object's listing into server operations: its metadata, its pages of
 * items and the actions on an item. Each client owns an OperationClient with its own logger name
 * and hands it an operation name, a server method and either a query or a JSON body. The listing's
 * filters reach getList() as ListParams, which getListParams() builds from the metadata that the
 * first client fetches.
 */
#include "server/listing/listing_clients.h"

#include "server/wire.h"

DefaultListingMetaDataClient::DefaultListingMetaDataClient(ApiCalls &calls, Credentials credentials,
                                                           QString businessObject)
    : m_operations(calls, std::move(credentials), makeLogger("DefaultListingMetaDataClient")),
      m_businessObject(std::move(businessObject))
{}

Task<ApiResult<ListingMetadataOut>> DefaultListingMetaDataClient::getMetaData() const
{
    return m_operations.get<ListingMetadataOut>(
        {"getMetaData", "listing_metadata", Query().add("business_object", m_businessObject)});
}

DefaultListingClient::DefaultListingClient(ApiCalls &calls, Credentials credentials, QString businessObject)
    : m_operations(calls, std::move(credentials), makeLogger("DefaultListingClient")),
      m_businessObject(std::move(businessObject))
{}

// Not a coroutine itself: it reads params in full before it returns the task, so the caller's
// ListParams need not outlive the call.
Task<ApiResult<ListingItemsOut>> DefaultListingClient::getList(int count, const ListParams &params, int offset) const
{
    Query query;
    query.add("business_object", m_businessObject).add("offset", offset).add("count", count);
    for (const auto &[key, texts] : params.entries()) {
        // Filter ids come from the server, so the key is percent-encoded: "from date" becomes
        // "from%20date". A single text goes bare, as A, and several go as one JSON array, as
        // ["A","B"]. An empty list would give an empty text, since value(0) does not fail out of
        // range.
        query.add(key.toUtf8().toPercentEncoding().constData(),
                  texts.size() < 2 ? texts.value(0) : QString::fromUtf8(encodeJson(toJson(texts))));
    }
    return m_operations.get<ListingItemsOut>({"getList", "listing", query});
}

DefaultActionsClient::DefaultActionsClient(ApiCalls &calls, Credentials credentials)
    : m_operations(calls, std::move(credentials), makeLogger("DefaultActionsClient"))
{}

Task<ApiResult<Json>> DefaultActionsClient::submitAction(const QString &actionId, const QString &itemId,
                                                         const QString &notes) const
{
    return m_operations.post<Json>(
        {.name = "submitAction", .method = "submit_listing_action", .isBelowSitePath = true},
        Json{{"module", BusinessObjects::customer}, {"action", actionId}, {"itemId", itemId}, {"notes", notes}});
}
