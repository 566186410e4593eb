/*
 * Serves one generic list for two kinds of record, customers and invoices. metadata tells which
 * filters and sorting exist; their ids are the query parameters that listing hands on to
 * customerItems or invoiceItems. Both pick the matching records as pointers into the shop and turn
 * them into rows of properties and links. An id changed in metadata therefore has to change where
 * the query is read as well. submitAction replaces a customer's notes.
 */
#include "sandbox/operations/records.h"

namespace sandbox {
namespace {

constexpr char addNote[] = "AddNote";

// The ids here and in statuses are the values that invoiceItems and statusOf work out for an
// invoice; an id changed on one side only would make its filter match nothing.
const Lookup modes = {{"Receive", {"Receive", "قبض"}}, {"Pay", {"Pay", "صرف"}}};
const Lookup statuses = {{"Overdue", {"Overdue", "متأخرة"}},
                         {"Unpaid", {"Unpaid", "غير مدفوعة"}},
                         {"Partly Paid", {"Partly paid", "مدفوعة جزئياً"}},
                         {"Credit Note Issued", {"Credit note issued", "صدر إشعار دائن"}},
                         {"Paid", {"Paid", "مدفوعة"}}};

Json filterJson(const Call &call, const std::string &id, const Wording &title, const Lookup &choices = {})
{
    Json filter = call.titled(id, title);
    filter["type"] = choices.empty() ? "Equality" : "DropDown";
    if (!choices.empty())
        filter["lookups"] = call.titled(choices);
    return filter;
}

Json metadata(const Call &call)
{
    const Wording profile{"POS profile", "ملف نقطة البيع"};
    if (call.parameter("business_object") == "customer") {
        return {{"filters", Json::array({filterJson(call, "pos_profile_id", profile)})},
                {"search", call.titled("search", {"Search customers", "ابحث عن عميل"})}};
    }
    const Lookup orders = {{"due_date_asc", {"Due date", "تاريخ الاستحقاق"}}};
    return {{"filters", Json::array({filterJson(call, "pos_profile", profile),
                                     filterJson(call, "customer_id", {"Customer", "العميل"}),
                                     filterJson(call, "mode", {"Mode", "النوع"}, modes),
                                     filterJson(call, "status", {"Status", "الحالة"}, statuses)})},
            {"sort", {{"id", "sort"}, {"lookups", call.titled(orders)}}}};
}

Json propertyJson(const Call &call, const std::string &id, const Wording &title, const std::string &value)
{
    Json property = call.titled(id, title);
    property["value"] = textOrNull(value);
    property["display_value"] = textOrNull(value);
    return property;
}

Json linkJson(const Call &call, const std::string &id, const Wording &title, const std::string &url)
{
    Json link = call.titled(id, title);
    link["url"] = url;
    return link;
}

std::string statementUrl(const Call &call, const Customer &customer, const std::string &invoices)
{
    // The customer travels as JSON inside a query parameter, so it is percent-encoded: the id C-1
    // becomes %7B%22customer%22%3A%22C-1%22%7D. Without that, an ampersand in an id would cut the
    // parameter short.
    const QByteArray filters = QByteArray::fromStdString(Json{{"customer", customer.id}}.dump());
    return call.url("/api/method/kivo_pos.api.customer_statement?invoices=" + invoices
                    + "&filters=" + filters.toPercentEncoding().toStdString());
}

Json customerItem(const Call &call, const Customer &customer)
{
    const auto firstSale = std::ranges::find(call.shop.sales, customer.id, &Sale::customer);
    // A customer without a sale gets an invalid date, which prints as empty text and reaches the
    // client as null.
    const QDateTime since = firstSale == call.shop.sales.end() ? QDateTime() : firstSale->created.toUTC();
    const std::string statement = statementUrl(call, customer, "all");
    return {
        {"id", customer.id},
        {"data",
         Json::array(
             {propertyJson(call, "full_name", {"Name", "الاسم"}, call.say(customer.name)),
              propertyJson(call, "name", {"Number", "الرقم"}, customer.id),
              propertyJson(call, "unpaid", {"Unpaid", "غير المسدد"}, amountText(call.shop.totalUnpaid(customer.id))),
              propertyJson(call, "creation", {"Customer since", "عميل منذ"}, since.toString(Qt::ISODate).toStdString()),
              propertyJson(call, "notes", {"Notes", "ملاحظات"}, customer.notes)})},
        {"actions", Json::array({call.titled(addNote, {"Add a note", "إضافة ملاحظة"})})},
        {"links", Json::array({linkJson(call, "pdf", {"Details", "التفاصيل"}, statement),
                               linkJson(call, "statement_of_account", {"Statement", "كشف الحساب"}, statement),
                               linkJson(call, "unpaid_invoices", {"Unpaid invoices", "الفواتير غير المسددة"},
                                        statementUrl(call, customer, "unpaid"))})}};
}

Json customerItems(const Call &call)
{
    if (call.query.contains("pos_profile_id"))
        call.shop.profile(call.parameter("pos_profile_id"));
    // Keyed by id so that the pages run in id order and not in the order of revisions.
    std::map<std::string, const Customer *> found;
    for (const auto &[revision, customer] : call.shop.customers.byRevision()) {
        if (!customer.isDisabled
            && mentions({customer.id, customer.name.english, customer.name.arabic, customer.phone},
                        call.parameter("search")))
            found.emplace(customer.id, &customer);
    }
    // The page is cut from the ids first, because customerItem searches the sales for each
    // customer; rows are built only for the page that is returned. Each id came from found, so
    // at() finds it.
    const Json ids = pageOf(call, arrayOf(found, [](const auto &entry) { return entry.first; }));
    return arrayOf(ids, [&](const Json &id) { return customerItem(call, *found.at(id)); });
}

std::string statusOf(const Sale &invoice, QDate today)
{
    // For a total of 100, an outstanding amount of -20 is Credit Note Issued, 0 is Paid, 40 is
    // Partly Paid and 100 is Unpaid. Overdue is tested before the last two, so a late invoice is
    // Overdue even when part of it has been paid.
    if (invoice.outstanding <= 0)
        return invoice.outstanding < 0 ? "Credit Note Issued" : "Paid";
    if (invoice.isOverdue(today))
        return "Overdue";
    return invoice.outstanding < invoice.grandTotal ? "Partly Paid" : "Unpaid";
}

// A filter arrives as one text, or as a JSON array of several.
bool passes(const Call &call, const std::string &filter, const std::string &value)
{
    const std::string wanted = call.parameter(filter);
    // Text that is not JSON gives a discarded value here instead of an exception, and is then
    // compared as it stands. ["Paid","Unpaid"] lets either status through, [] lets none through,
    // and an absent or empty filter lets everything through. A bare number such as 42 parses too,
    // but is no array and is compared as text.
    const Json several = Json::parse(wanted, nullptr, false);
    return several.is_array() ? std::ranges::count(several, Json(value)) > 0 : wanted.empty() || wanted == value;
}

Json invoiceItem(const Call &call, const Sale &invoice)
{
    // An invoice without a due date is shown as due on the day it was made.
    const QDate due = invoice.dueDate.isValid() ? invoice.dueDate : invoice.created.date();
    return {{"id", invoice.id},
            {"data", Json::array({propertyJson(call, "outstanding", {"Outstanding", "المتبقي"},
                                               amountText(invoice.outstanding)),
                                  propertyJson(call, "due_date", {"Due date", "تاريخ الاستحقاق"}, dateJson(due))})},
            {"links",
             Json::array({linkJson(call, "pdf", {"Invoice", "الفاتورة"}, documentUrl(call, "sale", invoice.id))})}};
}

Json invoiceItems(const Call &call)
{
    if (call.query.contains("pos_profile"))
        call.shop.profile(call.parameter("pos_profile"));
    std::vector<const Sale *> found;
    for (const Sale &sale : call.shop.sales) {
        // An invoice with a negative balance counts as Pay, since the shop owes the customer; a
        // balance of zero counts as Receive.
        if (sale.isBooked() && passes(call, "customer_id", sale.customer)
            && passes(call, "mode", sale.outstanding < 0 ? "Pay" : "Receive")
            && passes(call, "status", statusOf(sale, call.shop.today())))
            found.push_back(&sale);
    }
    // The presence of the parameter is enough, as the declared shape allows only due_date_asc. The
    // stable sort keeps invoices with the same due date in the shop's order.
    if (call.query.contains("sort"))
        std::ranges::stable_sort(found, std::less(), &Sale::dueDate);
    return pageOf(call, arrayOf(found, [&](const Sale *invoice) { return invoiceItem(call, *invoice); }));
}

Json listing(const Call &call)
{
    return {{"items", call.parameter("business_object") == "customer" ? customerItems(call) : invoiceItems(call)}};
}

Json submitAction(const Call &call)
{
    const std::string notes = call.body["notes"];
    // Refused before the customer is touched, so a note cannot be cleared this way, only replaced.
    if (notes.empty())
        throw Refusal{{"The note is empty", "الملاحظة فارغة"}};
    call.shop.customers.change(call.body["itemId"]).notes = notes;
    return Json::object();
}

} // namespace

Operations listingOperations()
{
    using namespace shapes;
    // Only two values get through, which is why the handlers test for customer and treat the rest
    // as invoices.
    const Field businessObject{"business_object", oneOf({"customer", "sales-invoice"})};
    return {
        {.name = "listing_metadata", .query = {businessObject}, .data = metadata},
        {.name = "listing",
         .query = {businessObject,
                   {"offset", integer},
                   {"count", integer},
                   {"search", orAbsent(text)},
                   {"pos_profile_id", orAbsent(text)},
                   {"pos_profile", orAbsent(text)},
                   {"customer_id", orAbsent(text)},
                   {"mode", orAbsent(text)},
                   {"status", orAbsent(text)},
                   {"sort", orAbsent(oneOf({"due_date_asc"}))}},
         .data = listing},
        {.name = "submit_listing_action",
         .verb = Verb::Post,
         .body = {{"module", oneOf({"customer"})}, {"action", oneOf({addNote})}, {"itemId", text}, {"notes", text}},
         .data = submitAction},
    };
}

} // namespace sandbox
