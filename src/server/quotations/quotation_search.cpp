/*
 * Maps one page of found quotations from wire keys to fields. Keys that the list has no field for
 * are named as dropped, with their types.
 */
#include "server/quotations/quotation_search.h"

#include "server/wire.h"

static void wireFields(Wire &wire, QuotationOut &quotation)
{
    wire.field("id", quotation.id);
    wire.dropped<QString>("pos_profile");
    wire.field("status", quotation.status);
    // Kept as text here, whereas QuotationDetailsOut reads the same key into a QDateTime.
    wire.field("transaction_date", quotation.transactionDate);
    wire.field("grand_total", quotation.grandTotal);
    wire.dropped<TitledItem>("currency");
    wire.dropped<QString>("customer");
    wire.field("customer_name", quotation.customerName);
    wire.field("customer_mobile", quotation.customerMobile);
    wire.dropped<QDateTime>("modified");
    wire.dropped<QDateTime>("creation");
    wire.field("pdf", quotation.pdf);
    wire.field("excel", quotation.excel);
    wire.field("valid_till", quotation.validTill);
}

void wireFields(Wire &wire, SearchQuotationsOut &page)
{
    wire.field("quotations", page.quotations);
}
