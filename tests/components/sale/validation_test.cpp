/*
 * Checks how a sale is priced by the server and when that result stops counting. Validation sends
 * the cart as a draft invoice and takes over the returned figures, due date, offers and invoice
 * id; a later change voids the result, but the id is used again. Several tests hold the draft
 * request at the server so that the sale can change before the answer arrives. Offers, gifts and
 * coupons depend on a validated sale, so a change takes them off again.
 */
#include "services/cart/cart_service.h"
#include "support/sale/test_sale.h"

using namespace sandbox::sample;
using namespace testing;

namespace {

struct Validation : SaleTest
{
    Validation() { openSale(); }

    // Returns once the request is waiting at the server, so whatever the test does next happens
    // before the answer. answer() has to follow to let it through.
    void validateSlowly()
    {
        server.hold(draftInvoiceOperation);
        screen->validate();
        waitUntil([&] { return server.heldCount(draftInvoiceOperation) == 1; });
    }

    void answer()
    {
        server.release(draftInvoiceOperation);
        settle();
    }

    // Validation comes first because it brings the offers that can be ticked.
    void applyFirstOffer()
    {
        validate();
        screen->offers()->toggle(0);
        screen->offers()->apply();
        settle();
    }

    void validateOnChange()
    {
        editProfile([](POSProfileData &profile) { profile.validateOnChange = true; });
    }
};

TEST_F(Validation, TheServersFiguresHoldUntilTheSaleChanges)
{
    // The server's price is now 12, so a line that still showed the local price would be noticed:
    // two units must come to 24.
    server.shop().items.change(paracetamol).reprice(12);
    server.editData(draftInvoiceOperation, [](auto &data) {
        data["due_date"] = "2031-05-06";
        data["due_date_readonly"] = true;
    });
    add(paracetamol, 2);
    EXPECT_FALSE(rules().canCheckout());
    validate();
    EXPECT_EQ(sale().cart.lines().at(0)->enteredRate, 12);
    EXPECT_EQ(sale().cart.fetched().grandTotal, 24);
    EXPECT_EQ(screen->details()->dueDateText(), "2031-05-06");
    EXPECT_FALSE(screen->details()->canSelectDueDate());
    EXPECT_FALSE(rules().canValidate());

    // The changes take different routes: through the screen, straight into the cart, and by
    // assigning the customer. Each must void the validation, or a sale could be created with
    // outdated figures.
    const std::function<void()> changes[] = {[&] { add(ibuprofen); }, [&] { choose(creditCustomer); },
                                             [&] { screen->details()->selectSalesPerson("SP-001"); },
                                             [&] { addLine(metformin); },
                                             [&] { sale().customer = customer(companyCustomer); }};
    for (const auto &change : changes) {
        ASSERT_TRUE(rules().canCreate());
        change();
        EXPECT_FALSE(rules().canCreate());
        validate();
        // The new validation names the same invoice, so the draft is updated and no second one is
        // made.
        EXPECT_EQ(server.lastRequest(draftInvoiceOperation).json()["invoice"], sale().invoiceId->value().toStdString());
    }
}

TEST_F(Validation, ALateAnswerGivesOnlyItsInvoiceIdAndOnlyToItsOwnSale)
{
    add(paracetamol);
    validateSlowly();
    add(ibuprofen);
    answer();
    // The total is the local 11.50 + 23 and not the 11.50 that was validated. The answer is too
    // late for its figures, but its invoice id still fits this sale.
    EXPECT_EQ(sale().cart.grandTotal(), 34.5);
    EXPECT_FALSE(status().isValidated());
    EXPECT_TRUE(*sale().invoiceId);

    validateSlowly();
    resultOf(screen->clearWithoutAsking());
    add(metformin);
    EXPECT_TRUE(rules().canValidate());
    answer();
    EXPECT_EQ(sale().cart.grandTotal(), 20);
    EXPECT_FALSE(status().isValidated());
    // The sale that asked has been cleared, so not even the id may pass to the new one.
    EXPECT_FALSE(*sale().invoiceId);
}

TEST_F(Validation, QuickScansUnderValidateOnChangeShareOneDraftAndEndValidated)
{
    validateOnChange();
    server.hold(draftInvoiceOperation);
    for (const char *code : {paracetamol, ibuprofen, metformin})
        add(code);
    waitUntil([&] { return server.heldCount(draftInvoiceOperation) == 1; });
    answer();

    const auto requests = server.requests(draftInvoiceOperation);
    // Three scans lead to two requests: one is held, and a single one follows for everything added
    // meanwhile. The second names the invoice of the first, and its total is 11.50 + 23 + 20 =
    // 54.50.
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_FALSE(requests[1].json()["invoice"].is_null());
    EXPECT_EQ(sale().cart.fetched().grandTotal, 54.5);
    EXPECT_TRUE(rules().canCheckout());
}

TEST_F(Validation, NothingIsSentForAnIncompleteLineOfflineOrForAQuotation)
{
    validateOnChange();
    // The thermometer still lacks its serial number, so its line stays selected for editing and
    // nothing is sent, even though every change should validate.
    add(thermometer);
    settle();
    EXPECT_TRUE(screen->context().cartService->selectedLine());

    openSale(TransactionType::Quotation);
    add(paracetamol);
    settle();

    openSale();
    switchMode();
    add(paracetamol);
    validate();
    EXPECT_THAT(server.requests(draftInvoiceOperation), IsEmpty());
}

TEST_F(Validation, AFailureLeavesTheCartAsItWas)
{
    add(paracetamol);
    add(ibuprofen);
    // Keeps the line pointers, so the comparison at the end also shows that the very same line
    // objects are still in the cart.
    const auto lines = sale().cart.lines();
    server.refuse(draftInvoiceOperation, "ValidationError", "Not today");
    // The second answer has one line too few and an item that is not in the cart. It must be
    // rejected as a whole and not applied in part.
    server.editData(draftInvoiceOperation, [](auto &data) {
        data["items"].erase(1);
        data["items"][0]["id"] = "NEW-1";
    });
    validate();
    validate();
    editProfile([](POSProfileData &profile) { profile.requireSalesPersonOnTransaction = true; });
    validate();

    EXPECT_THAT(takeErrors(),
                ElementsAre(ContainsText("Not today"), ContainsText("NEW-1"), valueOf("please_select_sales_person")));
    EXPECT_EQ(sale().cart.lines(), lines);
    EXPECT_FALSE(rules().canCheckout());
}

TEST_F(Validation, AChangeTakesAnOfferAndItsDiscountOffBeforeTheNextValidation)
{
    add(vitaminC, 2);
    applyFirstOffer();
    // Two units cost 115, and the offer takes 20 percent off, which gives 92. A further discount
    // is ruled out while the offer is applied.
    EXPECT_EQ(sale().cart.grandTotal(), 92);
    EXPECT_FALSE(rules().canAddDiscount());

    add(paracetamol);
    ASSERT_THAT(navigator.views, ElementsAre(Field(&View::type, "ResettingOffersPopup")));
    // The change brings the full price back: 115 + 11.50 = 126.50.
    EXPECT_EQ(sale().cart.grandTotal(), 126.5);
    EXPECT_EQ(screen->offers()->availableCount(), 0);
}

TEST_F(Validation, ClosingTheOffersGoesBackToTheItemListAndNotToAnEditorUnderThem)
{
    add(vitaminC, 2);
    validate();
    CartService &cart = *screen->context().cartService;
    // The line is selected first, so there is an editor that could reappear when the offers close.
    cart.selectLine(sale().cart.lines()[0]);
    screen->offers()->toggleShowOffers();
    EXPECT_EQ(screen->sidePanel()->content(), SaleSidePanel::Content::Offers);

    screen->closeOffersPanel();
    EXPECT_EQ(screen->sidePanel()->content(), SaleSidePanel::Content::Items);
    EXPECT_EQ(cart.selectedLine(), nullptr);
    EXPECT_EQ(sale().cart.cartLinesTotalQty(), 2);
}

TEST_F(Validation, ATickOnItsWayToTheServerVoidsTheValidationUntilTheSaleIsPricedAgain)
{
    add(vitaminC, 2);
    validate();
    ASSERT_TRUE(rules().canCheckout());
    server.hold("apply_offer");
    screen->offers()->toggle(0);
    screen->offers()->apply();
    // The offer request is waiting at the server, so the total may be about to change and checkout
    // has to stay closed until the new price is in.
    waitUntil([&] { return server.heldCount("apply_offer") == 1; });
    EXPECT_FALSE(status().isValidated());
    EXPECT_FALSE(rules().canCheckout());

    server.release("apply_offer");
    settle();
    EXPECT_TRUE(status().isValidated());
    EXPECT_EQ(sale().cart.grandTotal(), 92);
}

TEST_F(Validation, AGiftIsAnOfferLineThatIsNeitherHeldNorLeftToTheNextSale)
{
    add(sunscreen);
    applyFirstOffer();
    ASSERT_EQ(sale().cart.lineCount(), 2);
    // The gift is a second line marked as an offer line. Holding leaves it out of the record, as
    // the single stored row below shows.
    EXPECT_TRUE(sale().cart.lines()[1]->isOfferLine);

    prompts.answers = {true};
    screen->holdCurrentTransaction();
    settle();
    EXPECT_THAT(sql().rows("SELECT id FROM POSTransactionItemEntity"), ElementsAre(sunscreen));

    add(sunscreen);
    applyFirstOffer();
    resultOf(screen->clearWithoutAsking());
    EXPECT_EQ(screen->offers()->availableCount(), 0);
}

TEST_F(Validation, ACouponIsPricedInAndComesOffWithAChange)
{
    add(metformin);
    validate();
    screen->cart()->coupon()->setText(coupon);
    screen->cart()->coupon()->applyCoupon();
    // Checked before settling: a coupon that is still being priced blocks the checkout at once. It
    // then takes the total from 20 to 18.
    EXPECT_FALSE(rules().canCheckout());
    settle();
    EXPECT_EQ(sale().cart.grandTotal(), 18);

    add(metformin);
    // Once the open views are closed, the sale is priced without the coupon at 2 x 20 = 40 and can
    // be checked out with no further call to validate().
    navigator.closeAll();
    settle();
    EXPECT_EQ(sale().cart.grandTotal(), 40);
    EXPECT_TRUE(rules().canCheckout());
}

TEST_F(Validation, TheDiscountLimitIsTheLowerOneThatIsSetAndLoweringItEndsAnApproval)
{
    // 25 units at 20 make 500, so 10 percent is 50. An amount of 40 is lower and wins, while a
    // zero counts as not set and leaves the other limit in force; two zeros give 0.
    addLine(metformin, 25);
    // The order of the cases matters, because each limit is compared with the one before. Going
    // from 40 to 50 and on to 60 keeps the approval, and falling to 0 ends it.
    for (const auto &[percentage, amount, limit, staysApproved] :
         std::initializer_list<std::tuple<double, double, double, bool>>{
             {10, 40, 40, false}, {10, 0, 50, true}, {0, 60, 60, true}, {0, 0, 0, false}}) {
        sale().discountApproved = true;
        sale().updateDiscountLimits(percentage, amount);
        EXPECT_EQ(sale().computeMaxDiscount(), limit);
        EXPECT_EQ(sale().discountApproved, staysApproved) << limit;
    }
}

} // namespace
