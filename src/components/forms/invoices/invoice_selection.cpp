/*
 * Holds the ticked ids twice, as a list for their order and as a set for lookup, and writes both
 * in store. The owner's show emits changed alone, while toggle and selectOnly emit edited after
 * it, once the new state can be read.
 */
#include "components/forms/invoices/invoice_selection.h"

void InvoiceSelection::show(std::vector<POSUnpaidInvoice> invoices, const QStringList &selectedIds,
                            const QString &currencyTitle)
{
    m_invoices = std::move(invoices);
    m_currencyTitle = currencyTitle;
    store(selectedIds);
}

void InvoiceSelection::toggle(const QString &id)
{
    QStringList ids = m_selectedIds;
    // Zero removed means that the id was not ticked, so it joins at the end.
    if (ids.removeAll(id) == 0)
        ids.append(id);
    selectOnly(ids);
}

void InvoiceSelection::selectOnly(const QStringList &ids)
{
    store(ids);
    emit edited();
}

void InvoiceSelection::store(const QStringList &selectedIds)
{
    m_selectedIds = selectedIds;
    m_selectedSet = QSet<QString>(selectedIds.begin(), selectedIds.end());
    emit changed();
}
