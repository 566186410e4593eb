/*
 * Checks how a sales desk passes on a sale: handed to the cashier, booked on a credit facility, or
 * sent for approval first. prepare() builds and validates a sale and gives the id under which the
 * tests find it on the server. Sending it then leads to a question or to the printing dialog,
 * which has to be answered before the outcome is read. The outcome is compared on the server, in
 * the local records, in the printed documents and in the cart, which is emptied once the sale is
 * passed on. The dispensary differs in that its order comes back to the same screen to be paid.
 */
#include "cashier_fixture.h"

#include "support/printing/pdf_reading.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct SalesDesk : CashierTest
{
    explicit SalesDesk(const char *profile = sample::salesDesk) : CashierTest(profile) {}

    // Gives the id of its order.
    std::string prepare(const QString &customerId, std::optional<SalesTransactionType> type = {})
    {
        choose(customerId);
        add(sample::paracetamol, 2);
        // Comes before validate(), since changing the type voids a validation. Without a type the
        // sale keeps the one it started with.
        if (type)
            chooseType(*type);
        validate();
        return sale().invoiceId->value().toStdString();
    }
};

struct Dispensary : SalesDesk
{
    Dispensary() : SalesDesk(sample::dispensary) {}
};

TEST_F(SalesDesk, TheSaleTypeTogglesVoidsTheValidationAndGivesTheCashCustomerNoCredit)
{
    EXPECT_EQ(facts().saleType, SalesTransactionType::Cash);
    // Refused for the cash customer, so the type stays Cash. This is the first of the two toasts
    // counted at the end.
    chooseType(SalesTransactionType::CreditFacility);
    EXPECT_EQ(facts().saleType, SalesTransactionType::Cash);
    chooseType(SalesTransactionType::Cash);
    EXPECT_EQ(facts().saleType, std::nullopt);

    // The type is empty at this point, so choosing Cash sets it. On a fresh sale, which starts as
    // Cash, the same call would clear it.
    prepare(sample::creditCustomer, SalesTransactionType::Cash);
    chooseType(SalesTransactionType::CreditFacility);
    EXPECT_FALSE(rules().canSubmitCreditFacility());
    // The same rule from the other side: with a credit facility chosen, the walk-in customer is
    // turned away and the earlier customer stays.
    choose(sample::walkIn);
    EXPECT_EQ(sale().selectedCustomerId(), sample::creditCustomer);
    EXPECT_EQ(prompts.toasts.count(valueOf("cash_customer_cannot_use_with_credit_facility")), 2);
}

TEST_F(SalesDesk, APrepaymentOrderIsSentOnceAndTheNextSaleStartsAfresh)
{
    const auto id = prepare(sample::creditCustomer, SalesTransactionType::Prepayment);
    screen->sendToCashier();
    // Pressed again before the first has finished. One submission and one toast show that the
    // second press did nothing.
    screen->sendToCashier();
    answerPrinting(false);

    EXPECT_EQ(submissions().size(), 1);
    EXPECT_EQ(server.shop().sale(id).status, sandbox::Sale::Status::ReadyToPay);
    EXPECT_EQ(server.shop().sale(id).prepayment, sandbox::prepaymentRequested);
    EXPECT_EQ(prompts.toasts.count(valueOf("sent_to_cashier_message")), 1);
    EXPECT_THAT(machine.printing.documents, IsEmpty());
    EXPECT_THAT(records(), IsEmpty());
    EXPECT_TRUE(sale().cart.isEmpty());
    // The type returns to Cash with the new sale and does not stay at Prepayment.
    EXPECT_EQ(facts().saleType, SalesTransactionType::Cash);
}

TEST_F(SalesDesk, AnOrderWhoseAdvanceIsPaidIsOnlyPassedOn)
{
    loadOrder(prepaidOrder, {});
    screen->sendToCashier();
    settle();

    EXPECT_EQ(server.shop().sale(prepaidOrder).prepayment, sandbox::paymentRequested);
    // No new draft is sent for an order that is already prepaid. Only its prepayment state moves
    // on.
    EXPECT_EQ(countOf(draftInvoiceOperation), 0);
    EXPECT_TRUE(sale().cart.isEmpty());
}

TEST_F(SalesDesk, ARefusedOrCancelledHandOffKeepsTheSaleAndAnApprovalRequestClearsIt)
{
    const auto id = prepare(sample::overdueCustomer);
    // The first attempt fails on the server, the second is turned down at the question and the
    // third is agreed to. Only the first may show an error, and the sale has to survive the first
    // two.
    server.answer(draftInvoiceOperation, {.status = 500, .body = "<html>"});
    screen->sendToCashier();
    settle();
    screen->sendToCashier();
    answer(false);
    settle();
    EXPECT_EQ(takeErrors().size(), 1);
    EXPECT_EQ(server.shop().sale(id).approval, "");

    screen->sendToCashier();
    answer(true);
    settle();
    EXPECT_EQ(server.shop().sale(id).approval, sandbox::waitingForApproval);
    EXPECT_TRUE(sale().cart.isEmpty());

    server.shop().sale(id).approval = sandbox::approved;
    // After approval the sale is loaded and validated again, and the hand-off goes straight to
    // printing without the earlier question.
    loadOrder(QString::fromStdString(id), {.readOnly = true, .fromApproval = true});
    validate();
    screen->sendToCashier();
    answerPrinting(false);
    EXPECT_EQ(server.shop().sale(id).status, sandbox::Sale::Status::ReadyToPay);
}

TEST_F(SalesDesk, ThePickSlipIsPrintedInPlaceOfTheOrderAndRenderedHereWhenItCannotBeHad)
{
    // Each round prepares a new sale, because sending clears the cart.
    const auto sendAndPrint = [&] {
        prepare(sample::creditCustomer);
        screen->sendToCashier();
        answerPrinting(true);
    };
    const auto lastDownload = [&] { return QString(server.lastRequest("download_document").address); };
    sendAndPrint();
    EXPECT_THAT(lastDownload(), ContainsText("pick_slip"));

    // With the download refused, the slip is made here from the profile's own format. The text of
    // the second document proves which format was used.
    editProfile([](POSProfileData &profile) { profile.pickSlipPrintFormatMobile = "<p>Our own slip</p>"; });
    server.answer("download_document", {.status = 404});
    sendAndPrint();
    EXPECT_EQ(prompts.snackbars.size(), 1);
    ASSERT_EQ(machine.printing.documents.size(), 2);
    EXPECT_THAT(textOfPdf(machine.printing.documents[1]), ContainsText("Our own slip"));

    // Without picking by location there is no pick slip, so the order is printed instead.
    editProfile([](POSProfileData &profile) { profile.enableLocationBasedItemPicking = false; });
    sendAndPrint();
    EXPECT_THAT(lastDownload(), testing::Not(ContainsText("pick_slip")));
    EXPECT_EQ(machine.printing.documents.size(), 3);
}

TEST_F(SalesDesk, ACreditFacilityOrderIsBookedOnceAndNeverWaitsForTheSync)
{
    const auto id = prepare(sample::creditCustomer, SalesTransactionType::CreditFacility);
    server.answer("download_document", {.status = 404});
    screen->submitCreditFacilityOrder();
    screen->submitCreditFacilityOrder();
    answerPrinting(true);

    EXPECT_EQ(countOf("submit_order"), 1);
    EXPECT_THAT(takeErrors(), IsEmpty());
    // The record is written as synced straight away, so it does not wait to be sent again.
    EXPECT_THAT(records(), ElementsAre("synced"));
    // Two packs of paracetamol make 23.0, with no change given. No cash is taken either, which is
    // why the shift stays at 500.
    EXPECT_THAT(sql().rows("SELECT serverId, grandTotal, changeAmount FROM POSTransactionEntity"),
                ElementsAre(QString::fromStdString(id) + "|23.0|0.0"));
    // The failed download appears as a snackbar and not as an error, and two documents are still
    // printed.
    EXPECT_THAT(prompts.snackbars, ElementsAre(ContainsText(valueOf("order_pdf_download_failed"))));
    EXPECT_EQ(machine.printing.documents.size(), 2);
    EXPECT_EQ(cashInShift(), 500);
    EXPECT_TRUE(sale().cart.isEmpty());
}

TEST_F(SalesDesk, ACreditFacilityOrderThatCannotBeRecordedIsStillCompleted)
{
    prepare(sample::creditCustomer, SalesTransactionType::CreditFacility);
    // The server has booked the order when the insert fails. Keeping the sale on the screen would
    // invite a second booking, so it is cleared and the error says what is missing.
    sql().failOn("INSERT", "POSTransactionEntity");
    screen->submitCreditFacilityOrder();
    answerPrinting(false);

    EXPECT_THAT(takeErrors(), ElementsAre(valueOf("sale_booked_but_not_recorded")));
    EXPECT_TRUE(sale().cart.isEmpty());
}

TEST_F(SalesDesk, ACreditFacilityOrderWaitsForItsApprovalAndIsThenSubmittedAgain)
{
    const auto id = prepare(sample::noCreditCustomer, SalesTransactionType::CreditFacility);
    screen->submitCreditFacilityOrder();
    // Saying no keeps the sale, so it can be submitted again as it stands.
    answer(false);
    settle();
    EXPECT_FALSE(sale().cart.isEmpty());

    screen->submitCreditFacilityOrder();
    answer(true);
    settle();
    EXPECT_EQ(server.lastRequest("submit_order").json()["request_prepayment"], true);
    EXPECT_EQ(server.shop().sale(id).approval, sandbox::waitingForApproval);
    // Nothing is recorded locally while the order waits for approval. The record comes with the
    // second submission.
    EXPECT_THAT(records(), IsEmpty());
    EXPECT_TRUE(sale().cart.isEmpty());

    server.shop().sale(id).approval = sandbox::approved;
    loadOrder(QString::fromStdString(id));
    screen->submitCreditFacilityOrder();
    answerPrinting(false);
    EXPECT_EQ(server.shop().ledger.size(), 1);
    EXPECT_THAT(records(), ElementsAre("synced"));
}

TEST_F(Dispensary, TheOrderThatWasMadeComesBackToBePaid)
{
    const auto id = prepare(sample::creditCustomer);
    // Starting the checkout makes the order first. After the printing dialog the order is loaded
    // back read-only, and only the next checkout takes the money.
    screen->startCheckout();
    answerPrinting(false);
    EXPECT_EQ(facts().orderId, QString::fromStdString(id));
    EXPECT_TRUE(rules().isReadOnly());

    checkOut();
    create();

    EXPECT_EQ(server.shop().ledger.size(), 1);
    EXPECT_EQ(cashInShift(), 523);
}

} // namespace
