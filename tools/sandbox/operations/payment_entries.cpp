/*
 * Lets a client look up what a payment entry form needs and then books the payment against a
 * customer's invoices. createPaymentEntry runs all of its checks before it touches a balance, so a
 * refused request leaves invoices, deposit and ledger as they were. Once they pass, the
 * allocations reduce what the invoices have outstanding, the remainder goes to the customer's
 * deposit, and the entry is recorded both in the shop's list and in the ledger. Signs carry the
 * direction throughout: money received is positive, money paid out is negative.
 */
#include "sandbox/documents/archives.h"
#include "sandbox/operations/records.h"

#include <cmath>

namespace sandbox {
namespace {

Json masterData(const Call &call)
{
    call.shop.profile(call.parameter("pos_profile"));
    const auto methodJson = [&](const PaymentMethod &method) -> Json {
        return {{"id", method.id},
                {"title", call.say(method.title)},
                {"allow_in_returns", method.isAllowedInReturns},
                {"type", method.type},
                {"needs_reference", method.needsReference}};
    };
    return {{"currency", currencyJson(call)},
            {"modes_of_payment", arrayOf(call.shop.paymentMethods, methodJson)},
            {"projects", call.titled(call.shop.projects)},
            {"cost_centers", call.titled(call.shop.costCenters)}};
}

// An allocation has the sign of its invoice's outstanding amount, whichever the client gave it.
Amounts allocationsOf(const Call &call)
{
    Amounts allocations;
    for (const Json &allocation : call.body["sales_invoices"]) {
        const Sale &invoice = call.shop.sale(allocation["id"]);
        // The client's sign is dropped first, so 50 and -50 against an invoice with -80
        // outstanding both become 50 here and -50 once copysign has run.
        const double amount = rounded(std::abs(allocation["allocated_amount"].get<double>()));
        // Checked after rounding, so an amount that rounds to zero is refused too. An invoice with
        // nothing outstanding refuses every amount, and one bad allocation refuses the whole
        // request.
        if (!invoice.isBooked() || call.body["customer"] != invoice.customer || amount == 0
            || amount > std::abs(invoice.outstanding)) {
            throw Refusal{{"That amount cannot be allocated to " + invoice.id,
                           "لا يمكن تخصيص هذا المبلغ للفاتورة " + invoice.id}};
        }
        // Assigned, not added: an invoice listed twice keeps its last amount, which has passed the
        // check against the full outstanding amount by itself.
        allocations[invoice.id] = std::copysign(amount, invoice.outstanding);
    }
    return allocations;
}

// Fills the shop's print format by replacing each {{name}} with its escaped value. The direction
// is told by the mode text, so the amount is printed without its sign.
std::string receiptOf(const Call &call, const PaymentEntry &entry)
{
    const std::map<std::string, std::string> values = {
        {"payment_entry_id", entry.id},
        {"date", entry.created.toString("yyyy-MM-dd HH:mm").toStdString()},
        {"customer_name", call.say(call.shop.customers[entry.customer].name)},
        {"mode_of_payment", entry.method},
        {"mode", entry.amount > 0 ? "Received · المقبوض" : "Paid · المدفوع"},
        {"amount", amountText(std::abs(entry.amount))}};
    QByteArray html = QByteArray::fromStdString(call.shop.printFormats.paymentEntry);
    for (const auto &[name, value] : values)
        html.replace(QByteArray::fromStdString("{{" + name + "}}"), QByteArray::fromStdString(escaped(value)));
    return html.toStdString();
}

Json createPaymentEntry(const Call &call)
{
    Shop &shop = call.shop;
    const Json &body = call.body;
    shop.profile(body["pos_profile"]);
    const Shift &shift = shop.currentShift(body["open_shift"]);
    const PaymentMethod &method = withId(shop.paymentMethods, body["mode_of_payment"]);
    const double amount = rounded(body["total_amount"]);
    PaymentEntry entry{.customer = shop.customers[textOf(body["customer"])].id,
                       .method = method.id,
                       .amount = body["mode"] == "Pay" ? -amount : amount,
                       .reference = body["reference_number"],
                       .allocations = allocationsOf(call),
                       .created = shop.now()};
    // The allocations are netted before they are compared: 80 on an invoice and -30 on a return
    // need a total of 50, not 110.
    if (amount <= 0 || std::abs(sumOf(entry.allocations)) > amount)
        throw Refusal{{"The amount does not cover what is allocated", "المبلغ لا يغطي المبالغ المخصصة"}};
    if (method.needsReference && entry.reference.empty())
        throw Refusal{{"A reference number is needed", "الرقم المرجعي مطلوب"}};

    // Taken only after the last check, so a refused request uses up no id.
    entry.id = shop.nextId("PAY");
    // Subtracting a signed allocation moves either kind of invoice towards zero: 80 - 80 and -30 -
    // (-30) both settle it.
    for (const auto &[invoice, allocated] : entry.allocations)
        shop.sale(invoice).outstanding = rounded(shop.sale(invoice).outstanding - allocated);
    // Receiving 100 with 50 allocated adds 50 to the deposit. Paying out 100 with -60 allocated
    // gives -100 + 60, so it takes off 40.
    shop.customers.change(entry.customer).deposit += entry.amount - sumOf(entry.allocations);
    shop.paymentEntries.push_back(entry);
    shop.ledger.push_back({.kind = Booking::Kind::PaymentEntry,
                           .document = entry.id,
                           .shift = shift.id,
                           .customer = entry.customer,
                           .total = entry.amount,
                           .payments = {{entry.method, entry.amount}}});
    return {{"payment_entry_id", entry.id},
            {"receipt", receiptOf(call, entry)},
            {"payment_entry_print_format_desktop", documentUrl(call, "payment_entry", entry.id)}};
}

} // namespace

// The mode's shape matters to createPaymentEntry, which treats everything other than "Pay" as
// money received.
Operations paymentEntryOperations()
{
    using namespace shapes;
    return {
        {.name = "get_payment_entry_master_data", .query = {{"pos_profile", text}}, .data = masterData},
        {.name = "create_payment_entry",
         .verb = Verb::Post,
         .body = {{"pos_profile", text},
                  {"mode_of_payment", text},
                  {"customer", text},
                  {"mode", oneOf({"Receive", "Pay"})},
                  {"print_format_type", oneOf({"desktop"})},
                  {"total_amount", real},
                  {"reference_number", text},
                  {"reference_date", text},
                  {"project", orNull(text)},
                  {"cost_center", orNull(text)},
                  {"open_shift", text},
                  {"sales_invoices", listOf(object({{"id", text}, {"allocated_amount", real}}))}},
         .data = createPaymentEntry},
    };
}

} // namespace sandbox
