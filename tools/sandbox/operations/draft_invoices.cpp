/*
 * Turns a client's sale into a saved draft, a blocked sale, a hand-over to the cashier or a booked
 * invoice, and adds or removes offers. validate starts or copies a sale, fills it from the
 * request, prices it and checks the stock. On a submit, the discount and payments are checked
 * next, then a block is looked for, and the sale is booked or saved. Refusals are thrown and end
 * the request at that step. The answer is written from the sale that save or book returns, while
 * the offer calls change the stored sale in place.
 */
#include "sandbox/operations/sale_records.h"

#include "sandbox/shop/booking.h"
#include "sandbox/shop/offers.h"
#include "sandbox/shop/pricing.h"
#include "sandbox/shop/returns.h"

namespace sandbox {
namespace {

// In the request, "item_id" is the id of the line and "id" that of the item, so the two must not
// be swapped here.
Cart cartOf(const Json &body)
{
    Cart cart{.customer = body["customer"],
              .discountPercent = body["grand_total_discount_percentage"],
              .discountValue = body["grand_total_discount_value"]};
    for (const Json &item : body["items"]) {
        cart.lines.push_back({.id = textOf(item["item_id"]),
                              .item = item["id"],
                              .unit = item["uom"],
                              .quantity = item["quantity"],
                              .listRate = item["rate"],
                              .discount = item["total_applied_discount_value"],
                              .batch = textOf(item["batch_number"]),
                              .serial = textOf(item["serial_number"]),
                              .location = textOf(item["picking_location"]),
                              .returnedLine = textOf(item["returned_line_id"]),
                              .offers = item["invoice_offer_id"].get<std::vector<std::string>>(),
                              .isGift = item["is_given_item"],
                              .splitFrom = textOf(item["discounted_quantity_from"])});
    }
    return cart;
}

// A copy of the document that the request goes on with, or a new one.
Sale draftFor(Shop &shop, const Json &body, const Shift &shift)
{
    const bool isReturn = body["is_return"];
    // A return is never started as an order, even where the cashier is separate.
    const bool isOrder = !isReturn && shop.profile(shift.profile).separatesCashier;
    Sale sale = startSale(shop, isOrder ? Sale::Kind::Order : Sale::Kind::Invoice, shift);
    sale.isReturn = isReturn;

    // The sales order wins when the request names both.
    const std::string id = textOf(body["sales_order"].is_null() ? body["invoice"] : body["sales_order"]);
    // A quotation is not taken over: the request goes on with the new sale started above, and the
    // quotation stays as it is.
    if (!id.empty() && shop.sale(id).kind != Sale::Kind::Quotation) {
        // This replaces the new sale whole, including its id and kind. It is a copy, so the
        // changes below do not touch the stored sale.
        sale = shop.sale(id);
        if (sale.status == Sale::Status::Closed || sale.isReturn != isReturn)
            throw Refusal{{id + " can no longer be changed", "لا يمكن تعديل " + id}};
        // The real server is not known to notice a repeat, so here it becomes a second invoice.
        if (sale.isBooked()) {
            sale.id.clear();
            sale.status = Sale::Status::Draft;
        }
    }
    // A return of a return is tied to the invoice behind it: if R1 was made against S1, a return
    // that names R1 is also against S1. The refund limit is then worked out on the sale and not on
    // a refund.
    if (const std::string returned = textOf(body["returned_invoice_id"]); isReturn && !returned.empty())
        sale.returnAgainst = shop.sale(returned).isReturn ? shop.sale(returned).returnAgainst : returned;
    // Must come after the copy above, so that a draft resumed in another shift moves to that shift
    // and its profile.
    sale.profile = shift.profile;
    sale.shift = shift.id;
    return sale;
}

void takeParticulars(const Shop &shop, const Json &body, Sale &sale)
{
    sale.localId = textOf(body["local_id"]);
    sale.salesPerson = salesPersonOf(shop, body["sales_persons"]);
    sale.returnReason = textOf(body["return_reason"]);
    if (!body["due_date"].is_null())
        sale.dueDate = dateOf(body["due_date"]);
    // On a submit the flag is not read, and the sale keeps what an earlier draft stored.
    if (body["is_submit"] == false)
        sale.isCreditFacility = body["is_credit_facility"];
}

// A limit of zero or below means no limit, and breaking either one is enough for a refusal. With
// 10 percent on a total of 200, a discount of 20 passes and 20.01 does not. Returns and discounts
// that come from an offer are exempt.
void checkDiscount(const Profile &profile, const Sale &sale)
{
    const double percentLimit = profile.number("max_grand_total_discount_percentage");
    const double amountLimit = profile.number("max_grand_total_discount_amount");
    const bool isTooHigh = (percentLimit > 0 && sale.discount > rounded(sale.total * percentLimit / 100))
                           || (amountLimit > 0 && sale.discount > amountLimit);
    if (isTooHigh && !sale.isDiscountFromOffer && !sale.isReturn)
        throw Refusal{{"The discount is above the limit", "الخصم يتجاوز الحد المسموح"}};
}

void checkPayments(Shop &shop, const Sale &sale, const Amounts &payments)
{
    for (const auto &[method, amount] : payments) {
        // A negative amount is refused for any sale. Whether the method is allowed in returns
        // matters only for a return with an amount above zero, so a method listed with 0 passes.
        if (amount < 0 || (amount > 0 && sale.isReturn && !withId(shop.paymentMethods, method).isAllowedInReturns))
            throw Refusal{
                {"That payment by " + method + " is not allowed", "هذه الدفعة بطريقة " + method + " غير مسموحة"}};
    }
    // A sale must be covered unless the profile allows partial payment. A return may pay out less
    // than its total, and is held to the refund limit only when it is tied to an invoice.
    const double paid = sumOf(payments);
    if (!sale.isReturn && paid < sale.due() && !shop.profile(sale.profile).flag("allow_partial_payment"))
        throw Refusal{{"The invoice must be paid in full", "يجب سداد الفاتورة بالكامل"}};
    if (!sale.returnAgainst.empty() && paid > refundLimit(shop, shop.sale(sale.returnAgainst)))
        throw Refusal{{"The refund is more than was paid", "المبلغ المسترد أكبر من المدفوع"}};
}

Json draftJson(const Call &call, const Sale &sale, const std::optional<Block> &block = std::nullopt)
{
    Shop &shop = call.shop;
    Json draft = pricedJson(call, sale);
    draft["invoice_id"] = sale.id;
    draft["total_advance"] = sale.advance;
    // Until the sale is booked, this is the amount due with the sale's sign, and the payments in
    // the request are not taken off it.
    draft["outstanding_amount"] = sale.isBooked() ? sale.outstanding : sale.sign() * sale.due();
    draft["items"] = arrayOf(sale.lines, [&](const SaleLine &line) {
        Json item = pricedLineJson(call, sale, line);
        item.update({{"id", line.item},
                     {"item_id", line.id},
                     {"is_offer", !line.offers.empty()},
                     {"is_free_item", line.isFree()},
                     {"invoice_offer_id", line.offers},
                     {"serial_number", textOrNull(line.serial)},
                     {"batch_number", textOrNull(line.batch)},
                     {"returned_line_id", textOrNull(line.returnedLine)},
                     {"picking_location", call.titled(shop.locations, line.location)}});
        return item;
    });
    const Profile &profile = shop.profile(sale.profile);
    // Only a booked sale that went through a separate cashier gets a delivery note link; a return
    // never does.
    const bool isDelivered = profile.separatesCashier && sale.isBooked() && !sale.isReturn;
    draft["pick_slip_print_format"] =
        profile.flag("enable_location_based_item_picking") ? Json(documentUrl(call, "pick_slip", sale.id)) : Json();
    draft["delivery_note_standard_online_pdf"] =
        isDelivered ? Json(documentUrl(call, "delivery_note", sale.id)) : Json();
    draft["approval"] = approvalJson(call, block);
    draft["warning_message"] = nullptr;
    draft["due_date"] = dateJson(sale.dueDate);
    draft["due_date_readonly"] = false;
    draft["refund_limit"] =
        sale.returnAgainst.empty() ? Json() : Json(refundLimit(shop, shop.sale(sale.returnAgainst)));
    return draft;
}

// A refusal is thrown before anything is saved here, whereas a blocked sale is saved, so that it
// can wait for approval. The sale is taken by value, so the states set below reach the shop only
// through save or book.
Json submit(const Call &call, Sale sale, const Amounts &payments)
{
    Shop &shop = call.shop;
    const Profile &profile = shop.profile(sale.profile);
    // Only a checkout has been stored by the client, and so has a local id.
    const bool isHandOver = profile.separatesCashier && sale.localId.empty();
    // The field may be null, which counts as no bypass; only an explicit true skips the limits.
    if (call.body["bypass_grand_total_discount_validations"] != true)
        checkDiscount(profile, sale);
    // A hand-over leaves the payments to the checkout that follows, so none are checked or booked
    // for it.
    if (!isHandOver)
        checkPayments(shop, sale, payments);

    // The last argument is what stays unpaid: 100 due with 60 paid gives 40. A hand-over passes 0,
    // as otherwise the whole sale would count as unpaid before the cashier has seen it.
    if (const auto block = findBlock(shop, sale, isHandOver ? 0 : rounded(sale.due() - sumOf(payments)))) {
        // Must come before the save, so that the request is stored with the sale.
        if (call.body["request_approval"])
            requestApproval(sale, *block);
        return draftJson(call, save(shop, sale), block);
    }
    if (!isHandOver)
        return draftJson(call, book(shop, sale, payments));

    sale.status = Sale::Status::ReadyToPay;
    // The cashier is offered only approved returns to refund.
    if (sale.isReturn)
        sale.approval = approved;
    // A prepayment state already on the sale is kept, so a repeated hand-over does not set it back
    // to requested.
    if (call.body["request_prepayment"] && sale.prepayment.empty())
        sale.prepayment = prepaymentRequested;
    return draftJson(call, save(shop, sale));
}

// The order matters. draftFor puts the profile and shift on the sale before it is priced, and
// takeParticulars sets the local id by which submit tells a checkout from a hand-over. The
// discount and payment checks in submit work on the priced sale. Stock is checked for a plain
// draft too.
Json validate(const Call &call)
{
    Shop &shop = call.shop;
    checkCurrency(shop, call.body["currency"]);
    const Amounts payments = amountsOf(shop, call.body["payments"], "paid_amount");
    Sale sale = draftFor(shop, call.body, shop.currentShift(call.body["open_shift"]));
    takeParticulars(shop, call.body, sale);
    price(shop, sale, cartOf(call.body));
    checkStock(shop, sale);
    return call.body["is_submit"] ? submit(call, sale, payments) : draftJson(call, save(shop, sale));
}

const Offer &offerAskedFor(const Call &call)
{
    // An id wins over a coupon code, and the coupon checks below do not run for it.
    if (!call.body["offer_id"].is_null())
        return withId(call.shop.offers, call.body["offer_id"]);
    const std::string code = textOf(call.body["coupon_code"]);
    const auto offer = std::ranges::find(call.shop.offers, code, &Offer::coupon);
    // An empty code would match an offer that has no coupon, so it is refused by itself. The end
    // test must precede hasExpired, which reads the offer.
    if (code.empty() || offer == call.shop.offers.end() || offer->hasExpired)
        throw Refusal{{"The coupon is not valid or has expired", "القسيمة غير صالحة أو منتهية"}};
    return *offer;
}

// Both take effect at the next validation.
Json applyOffer(const Call &call)
{
    Sale &sale = call.shop.sale(call.body["invoice"]);
    const Offer &offer = offerAskedFor(call);
    if (sale.status == Sale::Status::Submitted || !qualifies(sale, offer))
        throw Refusal{{"The offer does not apply to this sale", "لا ينطبق العرض على هذه العملية"}};
    // Erasing first keeps each id in the list once and moves a repeated one to the end: applying a
    // again to a, b gives b, a.
    std::erase(sale.appliedOffers, offer.id);
    sale.appliedOffers.push_back(offer.id);
    return true;
}

Json unapplyOffer(const Call &call)
{
    Sale &sale = call.shop.sale(call.body["invoice"]);
    // A submitted sale is left unchanged and the answer is still true, where applyOffer refuses.
    if (sale.status != Sale::Status::Submitted)
        std::erase(sale.appliedOffers, offerAskedFor(call).id);
    return true;
}

} // namespace

Operations draftInvoiceOperations()
{
    using namespace shapes;
    // The fields that may be null are those that cartOf reads through textOf, and it converts the
    // rest directly. Making another one nullable needs the same change there.
    const Shape line = object({{"id", text},
                               {"quantity", real},
                               {"line_number", integer},
                               {"rate", real},
                               {"total_applied_discount_value", real},
                               {"serial_number", orNull(text)},
                               {"batch_number", orNull(text)},
                               {"uom", text},
                               {"returned_line_id", orNull(text)},
                               {"item_id", orNull(text)},
                               {"discounted_quantity_from", orNull(text)},
                               {"is_given_item", boolean},
                               {"invoice_offer_id", listOf(text)},
                               {"picking_location", orNull(text)}});
    const Fields offer = {{"invoice", text}, {"offer_id", orNull(text)}, {"coupon_code", orNull(text)}};
    return {
        {.name = "create_update_validate_draft_invoice",
         .verb = Verb::Post,
         .bodyVersion = 18,
         .body = {{"local_id", orNull(text)},
                  {"invoice", orNull(text)},
                  {"open_shift", text},
                  {"device_id", text},
                  {"timestamp", timestamp},
                  {"change_amount", real},
                  {"currency", text},
                  {"customer", text},
                  {"bypass_grand_total_discount_validations", orNull(boolean)},
                  {"grand_total_discount_percentage", real},
                  {"grand_total_discount_value", real},
                  {"returned_invoice_id", orNull(text)},
                  {"is_return", boolean},
                  {"items", listOf(line)},
                  {"payments", listOf(object({{"payment_method", text}, {"paid_amount", real}}))},
                  {"is_submit", boolean},
                  {"is_ready_to_pay", boolean},
                  {"pdf_print_format", orNull(text)},
                  {"sales_persons", listOf(object({{"id", text}, {"allocated_percentage", real}}))},
                  {"due_date", orNull(date)},
                  {"sales_order", orNull(text)},
                  {"return_reason", orNull(text)},
                  {"request_prepayment", boolean},
                  {"request_approval", boolean},
                  {"is_credit_facility", boolean}},
         .data = validate},
        {.name = "apply_offer", .verb = Verb::Post, .version = 2, .body = offer, .data = applyOffer},
        {.name = "unapply_offer", .verb = Verb::Post, .version = 2, .body = offer, .data = unapplyOffer},
    };
}

} // namespace sandbox
