/*
 * Builds the parameters that paged document searches have in common, and adds the approval
 * criteria to such a query.
 */
#include "server/search_query.h"

Query documentSearchQuery(int version, int offset, const QString &posProfile, const QString &search)
{
    return Query::forSearch()
        .add("api_version", version)
        .add("pos_profile", posProfile)
        .add("offset", offset)
        .add("count", searchPageSize)
        .addIfNotEmpty("search", search);
}

void ApprovalFilter::addTo(Query &query) const
{
    if (statusIsSet)
        query.add("approval_status_is_set", "true");
    // With All the key is left out, not sent as a value.
    if (status != OverdueInvoicesStatus::All)
        query.add("approval_status", toString(status));
    query.addIfNotEmpty("approval_block_reason", blockReason);
}
