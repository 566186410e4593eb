/*
 * Notes an order to load, with its options as suffixes.
 */
#include "support/orders/recorded_cashier.h"

void RecordedCashier::loadOrder(const QString &orderId, LoadOrderOptions options)
{
    calls << "order " + orderId + (options.readOnly ? " readOnly" : "") + (options.fromApproval ? " fromApproval" : "");
}
