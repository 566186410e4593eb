/*
 * Divides a payment over the selected invoices in the order of selection, and picks out the shares
 * worth sending. Both functions go through positionsOf(), so they agree on order, duplicates and
 * unknown ids.
 */
#include "screens/payment_entries/allocation.h"

#include "core/money.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

std::vector<std::size_t> positionsOf(const QStringList &ids, const std::vector<POSUnpaidInvoice> &invoices)
{
    QHash<QString, std::size_t> positionById;
    for (std::size_t position = 0; position < invoices.size(); ++position)
        positionById.insert(invoices[position].id, position);

    std::vector<std::size_t> positions;
    for (const QString &id : ids) {
        // Taking the id out of the map makes a repeated id count once; an id without an invoice is
        // skipped.
        if (positionById.contains(id))
            positions.push_back(positionById.take(id));
    }
    return positions;
}

} // namespace

std::vector<POSUnpaidInvoice> allocateInvoices(std::vector<POSUnpaidInvoice> invoices, const QStringList &selectedIds,
                                               double amount, POSPaymentMode mode)
{
    for (POSUnpaidInvoice &invoice : invoices)
        invoice.allocatedAmount = 0;

    double remaining = amount;
    for (const std::size_t position : positionsOf(selectedIds, invoices)) {
        if (remaining <= 0)
            break;
        POSUnpaidInvoice &invoice = invoices[position];
        // The check above keeps `remaining` positive, so the lower bound stays below the upper.
        // With 100 to spread, an invoice of 30 leaves 70. A credit note of -20 then leaves 90 when
        // receiving, but 50 when paying.
        invoice.allocatedAmount = std::clamp(invoice.outstandingAmount, -remaining, remaining);
        remaining -= mode == POSPaymentMode::Pay ? std::abs(invoice.allocatedAmount) : invoice.allocatedAmount;
    }
    return invoices;
}

std::vector<InvoiceAllocationIn> allocationsToSend(const std::vector<POSUnpaidInvoice> &invoices,
                                                   const QStringList &selectedIds)
{
    std::vector<InvoiceAllocationIn> allocations;
    for (const std::size_t position : positionsOf(selectedIds, invoices)) {
        const POSUnpaidInvoice &invoice = invoices[position];
        if (Money(invoice.allocatedAmount) != Money())
            allocations.push_back({.id = invoice.id, .allocatedAmount = invoice.allocatedAmount});
    }
    return allocations;
}
