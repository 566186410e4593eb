// Spreads the amount of a payment entry over the invoices that it settles.
#pragma once

#include "server/payment_entries/payment_entry_messages.h"

#include <QStringList>

// The invoices with their allocated amounts, which are not rounded. Those in `selectedIds` take their turns in that
// order, and the others get 0. A credit note adds to what is received, but uses up what is paid.
std::vector<POSUnpaidInvoice> allocateInvoices(std::vector<POSUnpaidInvoice> invoices, const QStringList &selectedIds,
                                               double amount, POSPaymentMode mode);

// In the order of `selectedIds`, without what rounds to 0.00.
std::vector<InvoiceAllocationIn> allocationsToSend(const std::vector<POSUnpaidInvoice> &invoices,
                                                   const QStringList &selectedIds);
