/*
 * Finds orders and takes them on to an invoice, or closes them. submitOrder books an order when
 * nothing blocks it and can ask for approval otherwise; payPrepayment records an advance, after
 * which sendToCashier can mark the order as waiting for payment. The handlers that change an order
 * fetch it through orderOf, which first looks up the shift and then checks the order's state. The
 * order's status and prepayment carry the progress from one call to the next.
 */
#include "sandbox/operations/sale_records.h"

#include "sandbox/shop/booking.h"

namespace sandbox {
namespace {

Json prepaymentJson(const Sale &order)
{
    // Stays null when the order has no prepayment; total_advance_paid is given either way. The
    // request's id is derived, so order S-7 has PRE-S-7 and no separate record is needed.
    Json request;
    if (!order.prepayment.empty()) {
        request = {{"id", "PRE-" + order.id},
                   {"status", order.prepayment},
                   {"amount", order.advance},
                   {"mode_of_payment", nullptr}};
    }
    return {{"prepayment_request", request}, {"total_advance_paid", order.advance}};
}

Json searchOrders(const Call &call)
{
    Json rows = Json::array();
    for (const Sale *order : searchSales(call, Sale::Kind::Order)) {
        const bool isReady = order->status == Sale::Status::ReadyToPay;
        // The mere presence of approval_status_is_set brings in the orders that are not ready to
        // pay; its value is not looked at.
        if (!isReady && !call.query.contains("approval_status_is_set"))
            continue;
        if (call.query.value("prepayment_status", order->prepayment) != order->prepayment)
            continue;
        Json row = rowJson(call, *order,
                           isReady ? Named{"Unpaid", {"Unpaid", "غير مدفوع"}} : Named{"Draft", {"Draft", "مسودة"}});
        row.update({{"transaction_date", dateJson(order->created.date())},
                    {"outstanding_amount", order->due()},
                    {"advance_paid", order->advance},
                    {"billing_status", "Not Billed"},
                    {"prepayment_status", textOrNull(order->prepayment)},
                    {"prepayment_details", prepaymentJson(*order)}});
        rows.push_back(row);
    }
    return {{"orders", pageOf(call, rows)}};
}

Json orderDetails(const Call &call)
{
    const Sale &order = call.shop.sale(call.parameter("order"));
    Json details = detailsJson(call, order);
    details["items"] = arrayOf(order.lines, [&](const SaleLine &line) { return detailsLineJson(call, line); });
    details["prepayment_details"] = prepaymentJson(order);
    details["is_credit_facility"] = order.isCreditFacility;
    return details;
}

// The request's order, which may have been invoiced already.
Sale &orderOf(const Call &call, const char *shiftKey = "shift")
{
    call.shop.currentShift(call.body[shiftKey]);
    Sale &order = call.shop.sale(call.body["sales_order"]);
    // An invoiced order has the status Submitted and passes here, so closeOrder and payPrepayment
    // test for that themselves.
    if (order.kind != Sale::Kind::Order || order.status == Sale::Status::Closed)
        throw Refusal{{order.id + " is not an open order", order.id + " ليس طلباً مفتوحاً"}};
    return order;
}

Json submitOrder(const Call &call)
{
    Shop &shop = call.shop;
    Sale &order = orderOf(call);
    // Profile and shift are written before the check for a block, so they stay on the order even
    // when it is not booked.
    order.profile = shop.profile(call.body["pos_profile"]).id;
    order.shift = textOf(call.body["shift"]);
    checkStock(shop, order);

    const auto block = findBlock(shop, order, order.due());
    Json answer = {{"sales_order", order.id}, {"pdfs", nullptr}, {"approval", approvalJson(call, block)}};
    // Without a block the order is booked at once, due 30 days from today: 31 March for 1 March.
    // The invoice has its own id, which the delivery note goes by, while the pick slip goes by the
    // order's.
    if (!block) {
        order.dueDate = shop.today().addDays(30);
        const std::string invoice = book(shop, order, {}).id;
        answer["pdfs"] = {{"order_pdf", documentUrl(call, "sale", order.id)},
                          {"invoice_pdf", documentUrl(call, "sale", invoice)},
                          {"delivery_note_pdf", documentUrl(call, "delivery_note", invoice)},
                          {"pick_slip_pdf", documentUrl(call, "pick_slip", order.id)}};
    } else if (call.body["request_approval"]) {
        // Reached only for a blocked order. If the client did not ask, nothing is requested, and
        // the answer still carries the approval data, with pdfs left null.
        requestApproval(order, *block);
    }
    return answer;
}

Json closeOrder(const Call &call)
{
    Sale &order = orderOf(call);
    if (order.status == Sale::Status::Submitted)
        throw Refusal{{order.id + " has been invoiced", "صدرت فاتورة للطلب " + order.id}};
    order.status = Sale::Status::Closed;
    return true;
}

Json payPrepayment(const Call &call)
{
    Shop &shop = call.shop;
    shop.profile(call.body["pos_profile_id"]);
    Sale &order = orderOf(call, "open_shift_id");
    const std::string method = withId(shop.paymentMethods, call.body["mode_of_payment"]).id;
    const double amount = call.body["amount"];
    // The whole amount has to fit in what is still due: with 80 due, 100 is refused and 80 is
    // accepted. An order for which no prepayment was set takes no advance.
    if (order.prepayment.empty() || order.status == Sale::Status::Submitted || amount <= 0 || amount > order.due())
        throw Refusal{{"That advance cannot be paid on " + order.id, "لا يمكن دفع هذا العربون للطلب " + order.id}};

    order.advance = rounded(order.advance + amount);
    order.prepayment = prepaymentPaid;
    // The ledger entry holds this payment alone, not the order's total advance: after an advance
    // of 20, a payment of 30 makes it 50 and books 30.
    shop.ledger.push_back({.kind = Booking::Kind::Prepayment,
                           .document = order.id,
                           .shift = call.body["open_shift_id"],
                           .customer = order.customer,
                           .total = amount,
                           .payments = {{method, amount}}});
    return true;
}

Json sendToCashier(const Call &call)
{
    Sale &order = orderOf(call);
    // Only an order with its advance paid may go on; payPrepayment is what sets that value here.
    if (order.prepayment != prepaymentPaid)
        throw Refusal{{"No advance has been paid on " + order.id, "لم يُدفع عربون للطلب " + order.id}};
    order.prepayment = paymentRequested;
    return true;
}

} // namespace

Operations orderOperations()
{
    using namespace shapes;
    // Shared by close_order and send_order_to_cashier; orderOf reads both keys.
    const Fields orderInShift = {{"sales_order", text}, {"shift", text}};
    return {
        {.name = "search_orders",
         .version = 9,
         .query = searchQuery({{"prepayment_status", orAbsent(oneOf({prepaymentRequested, prepaymentPaid,
                                                                     paymentRequested, paymentPaid}))}}),
         .data = searchOrders},
        {.name = "get_order_details", .version = 10, .query = {{"order", text}}, .data = orderDetails},
        {.name = "submit_order",
         .verb = Verb::Post,
         .version = 1,
         .body = {{"sales_order", text},
                  {"shift", text},
                  {"pos_profile", text},
                  {"request_prepayment", boolean},
                  {"request_approval", boolean}},
         .data = submitOrder},
        {.name = "close_order", .verb = Verb::Post, .version = 1, .body = orderInShift, .data = closeOrder},
        {.name = "pay_prepayment_request",
         .verb = Verb::Post,
         .bodyVersion = 1,
         .body = {{"sales_order", text},
                  {"pos_profile_id", text},
                  {"open_shift_id", text},
                  {"amount", real},
                  {"mode_of_payment", text},
                  {"remarks", orNull(text)}},
         .data = payPrepayment},
        {.name = "send_order_to_cashier", .verb = Verb::Post, .body = orderInShift, .data = sendToCashier},
    };
}

} // namespace sandbox
