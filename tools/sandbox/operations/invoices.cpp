/*
 * Searches the invoices and shows one in detail with what a return of it needs. A search filters
 * the sales, labels each with a status and only then cuts out the page. The details join the
 * returnable lines with the payments and the refund limit, both of which come from the original
 * invoice when the one shown is a return against it.
 */
#include "sandbox/operations/sale_records.h"

#include "sandbox/shop/returns.h"

namespace sandbox {
namespace {

// The first match wins, so the order matters: a return reads as such even with an amount
// outstanding, and an overdue invoice does not read as merely unpaid. Whatever is not booked reads
// as a draft.
Named statusOf(const Sale &invoice, QDate today)
{
    if (!invoice.isBooked())
        return {"Draft", {"Draft", "مسودة"}};
    if (invoice.isReturn)
        return {"Return", {"Return", "مرتجع"}};
    if (invoice.isOverdue(today))
        return {"Overdue", {"Overdue", "متأخرة"}};
    return invoice.outstanding > 0 ? Named{"Unpaid", {"Unpaid", "غير مدفوعة"}} : Named{"Paid", {"Paid", "مدفوعة"}};
}

bool passesFilters(const Call &call, const Sale &invoice)
{
    const std::string paymentStatus = call.parameter("payment_status");
    const bool isDraft = invoice.status == Sale::Status::Draft;
    // With no status asked for, only booked invoices pass, unless the query holds
    // approval_status_is_set, whatever its value. Otherwise "Draft" takes the drafts and the other
    // value takes everything else.
    const bool hasStatus = paymentStatus.empty() ? invoice.isBooked() || call.query.contains("approval_status_is_set")
                                                 : isDraft == (paymentStatus == "Draft");
    const Customer &customer = call.shop.customers[invoice.customer];
    const QDate posted = invoice.created.date();
    // Each filter has to hold. Both dates are inclusive, so the same day in both finds the
    // invoices of that day.
    return hasStatus && mentions({customer.name.english, customer.name.arabic}, call.parameter("customer_name"))
           && mentions({customer.phone}, call.parameter("customer_mobile"))
           && mentions({invoice.id}, call.parameter("invoice_number"))
           && (!call.query.contains("date_from") || posted >= dateOf(call.query["date_from"]))
           && (!call.query.contains("date_to") || posted <= dateOf(call.query["date_to"]));
}

Json searchInvoices(const Call &call)
{
    Json rows = Json::array();
    for (const Sale *invoice : searchSales(call, Sale::Kind::Invoice)) {
        if (!passesFilters(call, *invoice))
            continue;
        Json row = rowJson(call, *invoice, statusOf(*invoice, call.shop.today()));
        // payment_status knows only the two values the search accepts, so a paid invoice also
        // reads "Ready To Pay"; the finer state comes from statusOf.
        row.update({{"posting_date", dateJson(invoice->created.date())},
                    {"local_id", textOrNull(invoice->localId)},
                    {"payment_status", invoice->status == Sale::Status::Draft ? "Draft" : "Ready To Pay"},
                    {"is_return", invoice->isReturn}});
        rows.push_back(row);
    }
    // Paging comes after the filters, so invoices that did not match take up no room in a page.
    return {{"invoices", pageOf(call, rows)}};
}

// What a refund for the invoice goes back to. For a return, that is how its invoice was paid.
Amounts refundablePayments(Shop &shop, const Sale &invoice)
{
    if (!invoice.returnAgainst.empty())
        return shop.sale(invoice.returnAgainst).payments;
    // A return without an invoice has no earlier payments to go by, so its whole total counts as
    // cash.
    return invoice.isReturn ? Amounts{{"Cash", invoice.grandTotal}} : invoice.payments;
}

Json invoiceDetails(const Call &call)
{
    Shop &shop = call.shop;
    const Sale &invoice = shop.sale(call.parameter("invoice"));
    // One applied offer is enough to rule out a partial return, for the invoice and for each of
    // its lines.
    const bool isDivisible = invoice.appliedOffers.empty();
    Json details = detailsJson(call, invoice);
    details["allow_partial_return"] = isDivisible;
    details["items"] = arrayOf(returnableLines(shop, invoice), [&](const SaleLine &line) {
        Json item = detailsLineJson(call, line);
        item.update({{"batch_number", textOrNull(line.batch)},
                     {"serial_number", textOrNull(line.serial)},
                     {"returned_line_id", textOrNull(line.returnedLine)},
                     {"allow_partial_return", isDivisible}});
        return item;
    });
    details["payments"] = arrayOf(refundablePayments(shop, invoice), [](const auto &payment) -> Json {
        return {{"payment_method", payment.first}, {"paid_amount", payment.second}};
    });
    details["return_against"] = textOrNull(invoice.returnAgainst);
    details["return_reason"] = textOrNull(invoice.returnReason);
    // The limit belongs to the sale, so a return shows that of its invoice, and it stays null
    // until that sale is booked.
    const Sale &sold = invoice.returnAgainst.empty() ? invoice : shop.sale(invoice.returnAgainst);
    details["refund_limit"] = sold.isBooked() ? Json(refundLimit(shop, sold)) : Json();
    return details;
}

} // namespace

Operations invoiceOperations()
{
    using namespace shapes;
    return {
        {.name = "search_invoices",
         .version = 7,
         .query = searchQuery({{"customer_name", orAbsent(text)},
                               {"customer_mobile", orAbsent(text)},
                               {"invoice_number", orAbsent(text)},
                               {"date_from", orAbsent(date)},
                               {"date_to", orAbsent(date)},
                               {"payment_status", orAbsent(oneOf({"Ready To Pay", "Draft"}))}}),
         .data = searchInvoices},
        {.name = "get_invoice_details", .version = 13, .query = {{"invoice", text}}, .data = invoiceDetails},
    };
}

} // namespace sandbox
