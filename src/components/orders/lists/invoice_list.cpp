/*
 * Fetches invoices page by page and acts on single rows. Each fetch joins the list's own filter
 * with the search text and approval status kept by DocumentList. The row actions check that the
 * row exists before they read it.
 */
#include "components/orders/lists/invoice_list.h"

#include "components/orders/cards/invoice_pdf.h"
#include "services/session/pos_session.h"

// The role must be called "summary", as DocumentList::summaryAt reads it by that name.
InvoiceList::InvoiceList(Controller *parent, std::shared_ptr<POSSession> session, InvoiceSearchFilter filter,
                         DocumentSummary (*summarise)(const InvoiceOut &))
    : DocumentList(parent, std::move(session)),
      m_filter(std::move(filter)),
      m_invoices(this, {{"summary", summarise}}, [this](PageRequest page) { return fetch(page.offset); },
                 {.pageSize = searchPageSize})
{}

void InvoiceList::setFilter(InvoiceSearchFilter filter)
{
    m_filter = std::move(filter);
    refresh();
}

void InvoiceList::view(int row)
{
    if (m_invoices.hasRow(row))
        start(viewInvoicePdf(session().navigator(), m_invoices.at(row)));
}

void InvoiceList::printInvoice(int row)
{
    if (m_invoices.hasRow(row))
        start(printInvoicePdf(session().navigator(), m_invoices.at(row)));
}

// Whether a return is offered depends on the summarise function given to the constructor, since
// canReturn is read from its summary.
void InvoiceList::startReturn(int row)
{
    // A copy, as whoever listens may refresh the list.
    if (m_invoices.hasRow(row) && summaryAt(row).canReturn)
        emit returnRequested(auto(m_invoices.at(row)));
}

Task<Result<std::vector<InvoiceOut>>> InvoiceList::fetch(int offset) const
{
    // A copy, so that the status in use replaces the filter's own for this request only, and
    // m_filter stays as it was set.
    InvoiceSearchFilter filter = m_filter;
    filter.approval.status = approvalStatus();
    co_return co_await rowsOf(session().api().callApi(session().client().searchInvoices(
                                  offset, session().sessionProfileId(), query(), filter)),
                              &SearchInvoicesOut::invoices);
}
