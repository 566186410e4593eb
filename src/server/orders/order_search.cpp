/*
 * Adds the order filters to a search query and reads the page of orders that comes back. Each
 * order is a summary; the keys passed to dropped have no member in OrderOut.
 */
#include "server/orders/order_search.h"

#include "server/orders/order_details.h"
#include "server/wire.h"

void OrderSearchFilter::addTo(Query &query) const
{
    query.addIfNotEmpty("sort", sort);
    approval.addTo(query);
    // The test above must stay ahead of this, as dereferencing an empty optional is undefined.
    if (prepaymentStatus)
        query.add("prepayment_status", toString(*prepaymentStatus));
}

static void wireFields(Wire &wire, OrderOut &order)
{
    wire.field("id", order.id);
    wire.field("status", order.status);
    wire.field("transaction_date", order.transactionDate);
    wire.field("grand_total", order.grandTotal);
    wire.field("outstanding_amount", order.outstandingAmount);
    wire.field("currency", order.currency);
    wire.field("customer_name", order.customerName);
    wire.field("customer_mobile", order.customerMobile);
    wire.field("approval_status", order.approvalStatus);
    wire.field("prepayment_status", order.prepaymentStatus);
    wire.dropped<double>("advance_paid");
    wire.dropped<QString>("customer");
    wire.dropped<QDateTime>("modified");
    wire.dropped<QDateTime>("creation");
    wire.dropped<QString>("pdf");
    wire.dropped<QString>("billing_status");
    // Naming PrepaymentDetails here needs its wireFields overload, which is why order_details.h is
    // included.
    wire.dropped<PrepaymentDetails>("prepayment_details");
}

void wireFields(Wire &wire, SearchOrdersOut &page)
{
    wire.field("orders", page.orders);
}
