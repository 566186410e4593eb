// The invoices that pass a filter.
#pragma once

#include "components/orders/lists/document_list.h"
#include "kit/lists/paged_list_model.h"
#include "server/invoices/invoice_search.h"

// Adds to DocumentList what can be done with an invoice: view it, print it or ask for its return.
// The constructor's summarise function decides what the cards show.
class InvoiceList : public DocumentList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    InvoiceList(Controller *parent, std::shared_ptr<POSSession> session, InvoiceSearchFilter filter,
                DocumentSummary (*summarise)(const InvoiceOut &));

    PagedList *rows() override { return &m_invoices; }

    // Its approval status is not the one sent: fetch puts approvalStatus() in its place.
    const InvoiceSearchFilter &filter() const { return m_filter; }
    // Refreshes.
    void setFilter(InvoiceSearchFilter filter);

    Q_INVOKABLE void view(int row);
    Q_INVOKABLE void printInvoice(int row);
    Q_INVOKABLE void startReturn(int row);

signals:
    // The reference is to a temporary copy, so a listener that needs the invoice later must copy
    // it.
    void returnRequested(const InvoiceOut &invoice);

private:
    Task<Result<std::vector<InvoiceOut>>> fetch(int offset) const;

    InvoiceSearchFilter m_filter;
    PagedListModel<InvoiceOut> m_invoices;
};
