// What the queries of the server's paged searches share.
#pragma once

#include "core/enumerations.h"
#include "server/query.h"

// The rows of a full page. A shorter page is the last.
inline constexpr int searchPageSize = 20;

// The start of a search of invoices, orders or quotations.
Query documentSearchQuery(int version, int offset, const QString &posProfile, const QString &search);

// Narrows a search to the documents that needed an approval.
struct ApprovalFilter
{
    bool statusIsSet = false;
    OverdueInvoicesStatus status = OverdueInvoicesStatus::All;
    // Why the approval was needed; empty for any reason.
    QString blockReason;

    void addTo(Query &query) const;

    bool operator==(const ApprovalFilter &) const = default;
};
