/*
 * Sells, returns and settles through the operations a client calls, then compares the answers with
 * the shop's ledger, stock and shifts. A request is usually validated as a draft and then sent
 * again with checkout, and the ledger grows only once a sale is booked. The expected amounts
 * follow from the prices of the sample pharmacy. Approvals, prices and settings are changed
 * directly in the shop between two calls.
 */
#include "counter.h"

using namespace sandbox;
using namespace sandbox::sample;
using testing::HasSubstr;

namespace {

using Selling = CounterTest;

TEST_F(Selling, PricesUnitsDiscountsAndTaxes)
{
    // The line discount counts per unit: 2 × (11.50 - 2.30) is 18.40, and with the box at 23.00
    // that makes 41.40 with tax. The metformin adds 20.00 without tax.
    const Json request = cart({line(paracetamol, 2, {{"total_applied_discount_value", 2.3}}),
                               line(faceMask, 1, {{"uom", "Box"}, {"rate", 23.0}}), line(metformin, 1)},
                              {{"grand_total_discount_percentage", 10.0}});
    Json answer = call(draft, request);
    EXPECT_EQ(answer["net_total"], 56.0);
    // At 15 % within the price, 41.40 × 15 / 115 is 5.40. The 10 % off the whole sale shows only
    // in grand_total: 61.40 × 0.9 is 55.26.
    EXPECT_EQ(answer["taxes"][0]["amount"], 5.4);
    EXPECT_EQ(answer["items_total"], 61.4);
    EXPECT_EQ(answer["grand_total"], 55.26);

    shop.taxes[0].isIncluded = false;
    // With the tax on top, 41.40 × 0.15 adds 6.21 to the 61.40.
    EXPECT_EQ(call(draft, request)["items_total"], 67.61);
    EXPECT_TRUE(shop.ledger.empty());
}

TEST_F(Selling, ReplacesAnOutdatedPriceButKeepsATypedOne)
{
    // The first line carries the price of this moment, 11.50, and the second a typed one. The
    // request must be built before the price changes, or nothing in it would be outdated.
    const Json request = cart({line(paracetamol, 1), line(paracetamol, 1, {{"rate", 15.0}})});
    shop.items.change(paracetamol).reprice(12);
    // 12 for the outdated price and 15 for the typed one. Once editing is not allowed, both lines
    // cost 12.
    EXPECT_EQ(call(draft, request)["grand_total"], 27.0);
    shop.set("allow_item_rate_edit_on_sales", false);
    EXPECT_EQ(call(draft, request)["grand_total"], 24.0);
}

TEST_F(Selling, ASaleSentTwiceIsBookedTwice)
{
    Json request = cart({line(faceMask, 2, {{"uom", "Box"}, {"rate", 23.0}})});
    // Both checkouts name the same draft and the same local_id, and still each is booked under a
    // document of its own.
    request["invoice"] = call(draft, request)["invoice_id"];
    call(draft, checkout(request, 50));
    call(draft, checkout(request, 50));

    ASSERT_EQ(shop.ledger.size(), 2u);
    EXPECT_NE(shop.ledger[0].document, shop.ledger[1].document);
    // Of the 50 in cash, 46 are booked, the price of two boxes at 23.
    EXPECT_EQ(shop.ledger[1].payments, (Amounts{{"Cash", 46}}));
    EXPECT_EQ(shop.items[faceMask].stock, 200);
}

TEST_F(Selling, RefusesWhatCannotBeSold)
{
    const Json serial = line(thermometer, 1, {{"serial_number", "TH-1001"}});
    // Each case pays 1 in cash. This matters for the last one, where 10.50 of 11.50 would stay
    // owed; the others are refused for their lines. The serial number is free, but the cart asks
    // for it twice.
    const std::pair<Json, const char *> cases[] = {
        {cart({line(naproxen, 1)}), "not enough"},
        {cart({line(amoxicillin, 1, {{"batch_number", "AMX-OLD"}})}), "expired"},
        {cart({serial, serial}), "TH-1001 is not available"},
        {cart({line(paracetamol, 0.5)}), "quantity"},
        {cart({line(paracetamol, 1)}), "cannot buy on credit"},
    };
    for (const auto &[request, message] : cases)
        EXPECT_THAT(refusal(draft, checkout(request, 1)), HasSubstr(message));
    // No refused sale may leave an entry behind.
    EXPECT_TRUE(shop.ledger.empty());
}

TEST_F(Selling, OffersSurviveRevalidationAndComeOffCleanly)
{
    const Json request = cart({line(toothpaste, 3), line(vitaminC, 2), line(sunscreen, 1)});
    Json answer = call(draft, request);
    EXPECT_EQ(answer["offers"].size(), 3u);
    // Changes only the shop's draft and drops the answers; the effect shows in the next draft
    // call. Each call names either an offer or a coupon and leaves the other null.
    const auto change = [&](const std::string &operation) {
        const Json id = answer["invoice_id"];
        for (const char *offer : {"OFFER-PASTE", "OFFER-VITC", "OFFER-SUN"})
            call(operation, {{"invoice", id}, {"offer_id", offer}, {"coupon_code", nullptr}});
        call(operation, {{"invoice", id}, {"offer_id", nullptr}, {"coupon_code", coupon}});
    };

    change("apply_offer?api_version=2");
    // The second round sends back lines that already carry their offers. These must be neither
    // applied again nor lost, so the five lines and the total have to stay the same.
    for (int round = 0; round < 2; ++round) {
        answer = call(draft, resent(request, answer));
        EXPECT_EQ(answer["items"].size(), 5u);
        EXPECT_EQ(answer["grand_total"], 169.74);
    }
    change("unapply_offer?api_version=2");
    // The answer sent here still has the five lines with their offers, so the shop itself has to
    // take off what the offers added and go back to the three lines.
    answer = call(draft, resent(request, answer));
    EXPECT_EQ(answer["items"].size(), 3u);
    EXPECT_EQ(answer["grand_total"], 225.4);
}

TEST_F(Selling, ABlockedSaleIsBookedOnlyOnceApproved)
{
    // The 23 in cash pay for the sale in full, so it is the customer that blocks it and not the
    // amount.
    Json request =
        checkout(cart({line(ibuprofen, 1)}, {{"customer", overdueCustomer}, {"request_approval", true}}), 23);
    const Json answer = call(draft, request);
    EXPECT_EQ(answer["approval"]["requires_approval"], true);
    EXPECT_TRUE(shop.ledger.empty());
    EXPECT_EQ(call("search_invoices?api_version=7&pos_profile=Main+Counter&offset=0&count=1&approval_status_is_set=true"
                   "&approval_status=Waiting+for+Approval")["invoices"][0]["id"],
              answer["invoice_id"]);

    // Approves in the shop itself, without an operation. The request still holds its payment and
    // is_submit, so sending it again books the sale.
    shop.sale(answer["invoice_id"]).approval = approved;
    call(draft, resent(request, answer));
    EXPECT_EQ(shop.ledger.size(), 1u);
}

TEST_F(Selling, ReturnsAreLimitedToWhatIsLeft)
{
    const std::string details = std::string("get_invoice_details?api_version=13&invoice=") + paidInvoice;
    // The line_id of the sold line ties the return to it.
    const Json sold = call(details)["items"][0];
    const Json request =
        checkout(cart({line(sold["id"], 2, {{"returned_line_id", sold["line_id"]}})},
                      {{"is_return", true}, {"returned_invoice_id", paidInvoice}, {"customer", noCreditCustomer}}),
                 18.4);
    // The request gives the quantity and the cash as positive numbers; is_return turns them into a
    // negative total and payment.
    EXPECT_EQ(call(draft, request)["grand_total"], -18.4);
    EXPECT_EQ(shop.ledger.at(0).payments, (Amounts{{"Cash", -18.4}}));
    EXPECT_EQ(call(details)["refund_limit"], 46.0);
    // The same return again asks for more than the first one left.
    EXPECT_THAT(refusal(draft, request), HasSubstr("cannot be returned"));
}

TEST_F(Selling, APrepaidOrderGoesFromTheSalesDeskToTheCashier)
{
    // Opens a shift at the sales desk and makes it the current one, which cart then puts into the
    // order.
    workAt(salesDesk);
    const Json order = call(draft, cart({line(thermometer, 1, {{"serial_number", "TH-1003"}})},
                                        {{"is_submit", true}, {"request_prepayment", true}}));
    const Json id = order["invoice_id"];
    workAt(cashDesk);
    call("pay_prepayment_request", {{"sales_order", id},
                                    {"pos_profile_id", cashDesk},
                                    {"open_shift_id", shift},
                                    {"amount", 15.0},
                                    {"mode_of_payment", "Card"},
                                    {"remarks", nullptr},
                                    {"api_version", 1}});
    // The cart starts empty, as resent fills it with the lines of the order.
    call(draft, checkout(resent(cart({}, {{"sales_order", id}}), order), 100));

    // The 15 by card and the 100 in cash count for the cashier's shift, the last one opened, and
    // together leave nothing unpaid.
    EXPECT_EQ(shop.expectedAmounts(shop.shifts.back()), (Amounts{{"Card", 15}, {"Cash", 100}}));
    EXPECT_EQ(shop.totalUnpaid(walkIn), 0);
    EXPECT_TRUE(withId(shop.items[thermometer].serials, "TH-1003").isSold);
    EXPECT_EQ(shop.sale(id).prepayment, paymentPaid);
}

TEST_F(Selling, ACreditOrderIsOwedUntilAPaymentEntrySettlesIt)
{
    workAt(salesDesk);
    // Two at 23 make the 46 that are owed once the order is submitted.
    const Json order = call(draft, cart({line(ibuprofen, 2)}, {{"customer", creditCustomer}}));
    call("submit_order?api_version=1", {{"sales_order", order["invoice_id"]},
                                        {"shift", shift},
                                        {"pos_profile", salesDesk},
                                        {"request_prepayment", false},
                                        {"request_approval", false}});
    EXPECT_EQ(shop.totalUnpaid(creditCustomer), 46);

    Json entry = Json::parse(R"({"pos_profile": "Sales Desk", "mode_of_payment": "Cash", "customer": "CUST-00001",
        "mode": "Receive", "print_format_type": "desktop", "total_amount": 50.0, "reference_number": "",
        "reference_date": "2026-01-02T03:04:05.000", "project": "", "cost_center": ""})");
    entry["open_shift"] = shift;
    // Allocates 46 of the 50 received; the other 4 stay as the customer's credit, hence the -4
    // below.
    entry["sales_invoices"].push_back({{"id", shop.ledger.at(0).document}, {"allocated_amount", 46.0}});
    EXPECT_THAT(call("create_payment_entry", entry)["receipt"].get<std::string>(), HasSubstr("50.00"));
    EXPECT_EQ(shop.totalUnpaid(creditCustomer), -4);
    // The document is settled by now, so nothing is left to which the 46 could be allocated.
    EXPECT_THAT(refusal("create_payment_entry", entry), HasSubstr("cannot be allocated"));
}

TEST_F(Selling, AnUploadIsBookedWholeOrNotAtAll)
{
    Json sale = Json::parse(R"({"is_return": false, "local_id": "POS-1", "user": "u", "device_id": "till",
        "timestamp": "2026-01-02T03:04:05.000Z", "change_amount": 0.0, "currency": "SAR",
        "customer": "Walk-in Customer", "payments": [{"payment_method": "Cash", "paid_amount": 27.0}],
        "items": [{"id": "MED-006", "line_number": 1, "quantity": 1.0, "rate": 30.0,
                   "total_applied_discount_value": 3.0}],
        "grand_total_discount_percentage": 0.0, "grand_total_discount_value": 0.0, "sales_persons": []})");
    sale["open_shift"] = shift;
    Json upload = {{"await_validation", false}, {"transactions", {sale, sale}}};
    call("sync_transactions?api_version=2", upload);
    // Only the second sale is spoiled. The first would be booked if the upload were not treated as
    // a whole.
    upload["transactions"][1]["customer"] = "nobody";
    EXPECT_THAT(refusal("sync_transactions?api_version=2", upload), HasSubstr("nobody"));

    ASSERT_EQ(shop.ledger.size(), 2u);
    EXPECT_EQ(shop.ledger[0].total, 27);
    // An upload may sell below zero, whereas a checkout at the counter refuses the same item. Two
    // sales of one piece lead to -2, so the refused upload took nothing.
    EXPECT_EQ(shop.items[naproxen].stock, -2);
}

} // namespace
