/*
 * Gives a payment mode its fixed text and its localized title, and nets the allocations of
 * invoices.
 */
#include "domain/transactions/payment_entry.h"

#include "core/lists.h"
#include "core/localizations.h"

#include <cmath>

QString toString(POSPaymentMode mode)
{
    return mode == POSPaymentMode::Pay ? "Pay" : "Receive";
}

QString titleOf(POSPaymentMode mode)
{
    return mode == POSPaymentMode::Pay ? valueOf("pay") : valueOf("receive");
}

double totalAllocatedAmount(const std::vector<POSUnpaidInvoice> &invoices)
{
    // Allocations of 100 and -30 give 70, and so do -100 and 30.
    return std::abs(sumOf(invoices, &POSUnpaidInvoice::allocatedAmount));
}
