/*
 * Loads rows page by page for the current search text and filters, and keeps the picked row's item
 * for the function that opened the dialog.
 */
#include "kit/selectors/paged_item_selector.h"

// The query and the filters are read anew for each page request.
PagedSelectorController::PagedSelectorController(Clock &clock, PagedItemSelector<SelectorRow> source)
    : m_source(std::move(source)),
      m_search(this, clock, [this] { m_rows.refresh(); }),
      m_rows(this, SelectorRow::roles(),
             [this](PageRequest page) { return m_source.fetch({m_search.query(), m_filters}, page); })
{}

void PagedSelectorController::pick(int row)
{
    if (!m_rows.hasRow(row))
        return;
    m_picked = m_rows.at(row).item;
    accept();
}

void PagedSelectorController::showDetails(int row)
{
    if (m_rows.hasRow(row) && m_source.showDetails)
        start(m_source.showDetails(m_rows.at(row)));
}

Task<> PagedSelectorController::editFilters()
{
    // A dismissed form gives nothing and leaves the filters unchanged.
    if (const auto filters = co_await m_source.editFilters(m_filters)) {
        m_filters = *filters;
        m_search.submit();
    }
}
