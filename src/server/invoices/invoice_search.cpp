/*
 * Turns a search filter into query parameters and ties the invoices found to their JSON keys.
 */
#include "server/invoices/invoice_search.h"

#include "core/dates.h"
#include "server/wire.h"

// The posting times pass through asDate() before they are added, and an absent one adds no
// parameter.
void InvoiceSearchFilter::addTo(Query &query) const
{
    query.addIfNotEmpty("customer_name", customerName)
        .addIfNotEmpty("customer_mobile", customerMobile)
        .addIfNotEmpty("invoice_number", invoiceNumber)
        .addIfNotEmpty("sort", sort)
        .addIfPresent("date_from", postingDateFrom.transform(DateTimeHelper::asDate))
        .addIfPresent("date_to", postingDateTo.transform(DateTimeHelper::asDate));
    // Tests for presence, not for truth: an absent value adds nothing, true asks for "Ready To
    // Pay" and false for "Draft".
    if (isReadyToPay)
        query.add("payment_status", *isReadyToPay ? "Ready To Pay" : "Draft");
    approval.addTo(query);
}

// The dropped keys are named with their types but have no member in InvoiceOut, so their values
// reach no caller.
static void wireFields(Wire &wire, InvoiceOut &invoice)
{
    wire.field("id", invoice.id);
    wire.field("status", invoice.status);
    wire.field("posting_date", invoice.postingDate);
    wire.field("grand_total", invoice.grandTotal);
    wire.field("currency", invoice.currency);
    wire.field("customer_name", invoice.customerName);
    wire.field("customer_mobile", invoice.customerMobile);
    wire.field("pdf", invoice.pdf);
    wire.field("approval_status", invoice.approvalStatus);
    wire.dropped<std::optional<QString>>("local_id");
    wire.dropped<QString>("customer");
    wire.dropped<QDateTime>("modified");
    wire.dropped<QDateTime>("creation");
    wire.dropped<std::optional<QString>>("payment_status");
    wire.dropped<std::optional<bool>>("is_return");
}

void wireFields(Wire &wire, SearchInvoicesOut &page)
{
    wire.field("invoices", page.invoices);
}
