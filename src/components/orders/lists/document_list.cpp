/*
 * Keeps the search text and the approval status that the derived lists read when they fetch. Both
 * are therefore stored before refresh() is called. Picking a row emits its summary, and a row that
 * does not exist is ignored.
 */
#include "components/orders/lists/document_list.h"

#include "core/lists.h"
#include "services/session/pos_session.h"

DocumentList::DocumentList(Controller *parent, std::shared_ptr<POSSession> session)
    : Controller(parent), m_session(std::move(session)), m_search(this, m_session->clock(), [this] { applySearch(); })
{}

QStringList DocumentList::approvalStatusTitles() const
{
    return mapTexts(overdueInvoicesStatuses, [](OverdueInvoicesStatus status) { return titleOf(status); });
}

void DocumentList::clearSearch()
{
    m_search.reset();
    if (!std::exchange(m_query, {}).isEmpty())
        refresh();
}

void DocumentList::filterByApprovalStatus(int index)
{
    if (index < 0 || index >= std::ssize(overdueInvoicesStatuses))
        return;
    setApprovalStatus(overdueInvoicesStatuses.at(static_cast<std::size_t>(index)));
    refresh();
}

void DocumentList::pick(int row)
{
    if (rows()->hasRow(row))
        emit picked(summaryAt(row));
}

DocumentSummary DocumentList::summaryAt(int row)
{
    return rows()->value(row, "summary").value<DocumentSummary>();
}

void DocumentList::applySearch()
{
    const QString query = m_search.query().trimmed();
    // The exchange stores the new text and compares the old one. Typing a space after "ab" thus
    // fetches nothing, unless the last fetch failed, when the same text serves as a retry.
    if (std::exchange(m_query, query) != query || rows()->hasFailed())
        refresh();
}
