/*
 * Drives a sale from checkout through submission, printing and clearing against a sandbox server,
 * a test database, a printer that keeps its documents and a clock the tests move. The tests follow
 * a sale by its stored record, which reads as draft, failed draft, queued or synced, and compare
 * that with the server's ledger, the stock and the prints. Work runs asynchronously, so a test
 * calls settle() before it looks at a result, or holds a request at the server to act while it is
 * under way.
 */
#include "domain/events/bus_events.h"
#include "services/cart/cart_service.h"
#include "support/base/captured_log.h"
#include "support/printing/pdf_reading.h"
#include "support/sale/test_sale.h"

using namespace sandbox::sample;
using namespace testing;

namespace {

// The constructor opens a sale for each test; a test that needs another type or a changed profile
// calls openSale() again.
struct Checkout : SaleTest
{
    Checkout() { openSale(); }

    // Both accessors return references to the live lists, so each call shows what has been booked
    // or printed so far.
    const std::vector<sandbox::Booking> &ledger() { return server.shop().ledger; }
    std::vector<QByteArray> &prints() { return machine.printing.documents; }

    // The percentage is written straight to the cart, past the screen's own discount action, so
    // the event that announces a change is fired by hand.
    void discount(double percent)
    {
        sale().cart.setDiscountPercent(percent);
        events.fire(TransactionChangedEvent{});
    }

    // Leaves out clearCurrentTransactionAndReload(), which would rightly empty a submitted sale
    // and start the next one. It does not settle, so the caller decides whether the actions meet a
    // running submission or a finished one.
    void pressEverythingButNew()
    {
        screen->validate();
        screen->startCheckout();
        screen->createTransaction();
        screen->submitTransaction();
        screen->completeCheckout();
        screen->cancelCurrentOperation();
        screen->holdCurrentTransaction();
        screen->requestDiscount();
        screen->convertToLossOfSales();
        screen->cart()->table()->remove(0);
        screen->customer()->clear();
        screen->payments()->fields()->edit("1");
        EXPECT_FALSE(resultOf(screen->addItemToCart({item(ibuprofen)})));
    }
};

TEST_F(Checkout, ASplitOnlineSaleIsBookedOnceAndPrintsTheServersInvoice)
{
    add(paracetamol, 2);
    screen->details()->selectSalesPerson("SP-002");
    screen->details()->setNotes("Gift wrap");
    checkOut();
    pay("Cash", "10");
    // Two units at 11.50 make 23, so after 10 in cash the remainder assigned to the card is 13.
    emit screen->payments()->selector()->selected("Card");
    screen->payments()->assignRemainingToSelectedPaymentMethod();
    create();

    ASSERT_THAT(ledger(), SizeIs(1));
    // A superset is enough here, since the booking may list further payment methods.
    EXPECT_THAT(ledger()[0].payments, IsSupersetOf({Pair("Cash", 10), Pair("Card", 13)}));
    EXPECT_EQ(submissions().at(0)["sales_persons"][0]["id"], "SP-002");
    EXPECT_THAT(records(), ElementsAre("synced"));
    EXPECT_THAT(sql().rows("SELECT serverId, grandTotal, notes FROM POSTransactionEntity"),
                ElementsAre(QString::fromStdString(ledger()[0].document) + "|23.0|Gift wrap"));
    EXPECT_EQ(item(paracetamol).quantity, 498);
    ASSERT_THAT(prints(), SizeIs(1));
    EXPECT_THAT(textOfPdf(prints()[0]), ContainsText(QString::fromStdString(ledger()[0].document)));

    // Clearing a submitted sale asks nothing, and its synced record stays in the database.
    screen->clearCurrentTransactionAndReload();
    settle();
    EXPECT_THAT(prompts.questions + prompts.errors, IsEmpty());
    EXPECT_TRUE(sale().isEmpty());
    EXPECT_THAT(records(), ElementsAre("synced"));
}

TEST_F(Checkout, NothingThatIsPressedDuringOrAfterASlowSubmissionTouchesTheSale)
{
    add(paracetamol);
    checkOut();
    // Every question would be answered with yes, so a stray action could go through. The check at
    // the end that no question was asked therefore means the actions were stopped earlier.
    prompts.answers = {true, true, true, true};
    // Holding the request keeps the submission open for as long as the test needs.
    server.hold(draftInvoiceOperation);
    const auto pressEverything = [&] {
        screen->createTransaction();
        screen->clearCurrentTransactionAndReload();
        screen->toggleOnlineMode();
        screen->reloadMasterData();
        screen->printReceipt();
        screen->goBack();
        EXPECT_FALSE(resultOf(screen->clearWithoutAsking()));
        pressEverythingButNew();
    };
    // The first round runs before the request is known to have reached the server, the second once
    // it is waiting there. Both must leave a single draft.
    pressEverything();
    waitUntil([&] { return server.heldCount(draftInvoiceOperation) == 1; });
    pressEverything();
    EXPECT_THAT(records(), ElementsAre("draft"));

    server.release(draftInvoiceOperation);
    settle();
    pressEverythingButNew();
    settle();
    EXPECT_FALSE(screen->isClosed());
    EXPECT_TRUE(status().isSubmitted());
    EXPECT_EQ(sale().cart.lineCount(), 1);
    // The payment is still the full 11.50, although every round tried to change the amount to 1.
    EXPECT_EQ(sale().totalPaidAmount(), 11.5);
    EXPECT_THAT(records(), ElementsAre("synced"));
    EXPECT_THAT(ledger(), SizeIs(1));
    EXPECT_THAT(prompts.questions + navigator.routes, IsEmpty());
}

TEST_F(Checkout, AChangeThatIsStillOnItsWayDoesNotJoinTheStoredSale)
{
    add(paracetamol);
    checkOut();
    // Neither result is awaited before create(), so both changes are still pending when the sale
    // is stored.
    auto scan = screen->addItemToCart({item(amoxicillin), {.batchNumber = "AMX-A"}});
    auto step = screen->context().cartService->increaseLineQuantity(sale().cart.lines()[0]);
    create();

    EXPECT_FALSE(resultOf(std::move(scan)));
    // The step reports success although the quantity stays at 1, so its result is no proof that
    // the line changed.
    EXPECT_TRUE(resultOf(std::move(step)));
    EXPECT_EQ(sale().cart.cartLinesTotalQty(), 1);
    EXPECT_EQ(ledger().at(0).total, 11.5);
}

TEST_F(Checkout, AnOfflineLineIsNeitherSoldNorHeldWithoutItsBatchOrSerial)
{
    // Gives the id of the line being edited, or an empty string when no line is selected or the
    // side panel shows something else.
    const auto editedItem = [this] {
        const CartLinePtr line = screen->context().cartService->selectedLine();
        return line && screen->sidePanel()->content() == SaleSidePanel::Content::LineEditor ? line->id : QString();
    };
    switchMode();
    add(paracetamol);
    checkOut();
    add(thermometer);
    EXPECT_EQ(editedItem(), thermometer);

    using Sale = SalesTransactionController;
    // Each action has to stop at the thermometer, the first line that lacks its serial number, and
    // open its editor again. The amoxicillin editor is cancelled beforehand, so an open editor can
    // only come from the action itself.
    for (const auto action : {&Sale::startCheckout, &Sale::createTransaction, &Sale::holdCurrentTransaction}) {
        add(amoxicillin);
        screen->cart()->editor()->cancel();
        pay("Cash", "126.50");
        prompts.answers = {true};
        std::invoke(action, *screen);
        settle();
        EXPECT_EQ(editedItem(), thermometer);
        EXPECT_THAT(records(), IsEmpty());
    }
}

TEST_F(Checkout, ARetrySendsTheSameRecord)
{
    add(paracetamol);
    checkOut();
    // The refusal applies to one request, so the retry below gets through.
    server.refuse(draftInvoiceOperation, "ValidationError", "Try later");
    create();
    EXPECT_THAT(takeErrors(), ElementsAre(ContainsText("Try later")));
    EXPECT_THAT(records(), ElementsAre("failed draft"));
    EXPECT_FALSE(rules().canCreate());
    EXPECT_FALSE(rules().canShowHeld()) << "resuming one would delete the record";

    // This payment is made after the record was stored. The two submissions must still carry the
    // same payments, because a retry sends what is in the record and not what the screen holds
    // now.
    pay("Card", "5");
    // canCreate is false by now, so completing the checkout is the way to send the stored sale
    // again.
    screen->completeCheckout();
    settle();
    const auto sent = submissions();
    ASSERT_THAT(sent, SizeIs(2));
    for (const char *key : {"local_id", "invoice", "payments", "items", "due_date"})
        EXPECT_EQ(sent[0][key], sent[1][key]) << key;
    EXPECT_THAT(records(), ElementsAre("synced"));
    EXPECT_THAT(ledger(), SizeIs(1));
}

TEST_F(Checkout, AnUnansweredSubmissionStaysADraftUntilItIsCleared)
{
    add(paracetamol);
    checkOut();
    // Read now, because clearing the sale takes the id away before the log is checked.
    const QString invoiceId = sale().invoiceId->value();
    // An error page does not tell whether the invoice was booked, so the record is kept as a
    // failed draft and its unit stays out of stock: 499 of 500.
    server.answer(draftInvoiceOperation, {.status = 500, .body = "<html>"});
    create();
    // Time alone does not send a failed draft again, unlike the queued sale of the offline test.
    clock.advance(2min);
    settle();
    EXPECT_THAT(records(), ElementsAre("failed draft"));
    EXPECT_EQ(item(paracetamol).quantity, 499);

    // Created just before the clear, so the text holds the warning about the unconfirmed invoice
    // that the clear writes.
    const CapturedLog log;
    prompts.answers = {true};
    screen->clearCurrentTransactionAndReload();
    settle();
    EXPECT_THAT(log.text(), ContainsText("was not confirmed. Invoice: " + invoiceId));
    EXPECT_THAT(records(), IsEmpty());
    // Deleting the unconfirmed record puts its unit back into stock.
    EXPECT_EQ(item(paracetamol).quantity, 500);
    EXPECT_THAT(ledger(), IsEmpty());
}

TEST_F(Checkout, ASubmissionThatOutlivesItsScreenIsMarkedAndLeavesTheNextScreenAlone)
{
    add(paracetamol);
    checkOut();
    server.hold(draftInvoiceOperation);
    screen->createTransaction();
    waitUntil([&] { return server.heldCount(draftInvoiceOperation) == 1; });
    // The fixture's pointer is emptied before the screen closes, so nothing can reach the closed
    // screen through it. The sale itself lives on, which is why a line can be added without a
    // screen.
    std::exchange(screen, nullptr)->close();
    addLine(ibuprofen);

    server.release(draftInvoiceOperation);
    settle();
    EXPECT_THAT(records(), ElementsAre("synced"));
    EXPECT_EQ(sale().cart.lineCount(), 1);
    // The late answer updates the record of the old sale and must not mark the new cart as stored.
    EXPECT_FALSE(sale().isStored());
}

TEST_F(Checkout, AnOfflineSaleIsQueuedByItsFirstWriteAndUploadedOnce)
{
    switchMode();
    add(paracetamol);
    checkOut();
    // The failure hits the payments, and yet no transaction row is left behind: the sale is
    // written as a whole or not at all.
    sql().failOn("INSERT", "POSPaymentEntity");
    setTaskFailureHandler([&](const std::exception &) { prompts.errors << "thrown"; });
    create();
    EXPECT_THAT(takeErrors(), ElementsAre("thrown"));
    EXPECT_THAT(records(), IsEmpty());

    sql().stopFailing();
    // The trigger rejects any insert that is marked as a draft. An offline sale has to enter the
    // database as queued at once, since a draft would not be uploaded by itself; a rejected insert
    // would show up as another "thrown".
    sql().execute("CREATE TEMP TRIGGER noDrafts BEFORE INSERT ON POSTransactionEntity WHEN NEW.isDraft "
                  "BEGIN SELECT RAISE(ABORT, 'stored as a draft'); END");
    // The server fails every operation, so the sale has to be queued, printed and cleared without
    // its help.
    server.answer(sandbox::anyOperation, {.status = 500, .body = "<html>"}, sandbox::always);
    create();
    screen->clearCurrentTransactionAndReload();
    settle();
    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_THAT(records(), ElementsAre("queued"));
    EXPECT_EQ(status().unsyncedCount(), 1);
    // The attempt that failed took nothing from stock, so one sold unit leaves 499.
    EXPECT_EQ(item(paracetamol).quantity, 499);
    ASSERT_THAT(prints(), SizeIs(1));
    EXPECT_THAT(textOfPdf(prints()[0]), ContainsText("11.50"));

    server.clearFaults();
    // The upload is tried again after the waiting period, and the ledger then holds exactly one
    // booking.
    clock.advance(POSSyncTransactionController::failedSyncPeriod);
    settle();
    EXPECT_THAT(records(), ElementsAre("synced"));
    EXPECT_THAT(ledger(), ElementsAre(Field(&sandbox::Booking::wasOffline, true)));
}

TEST_F(Checkout, PaymentsAreComparedInCentsWithWhatIsDueAndWithTheCredit)
{
    struct Case
    {
        const char *customerId;
        bool allowsPartial;
        const char *cash;
        const char *card;
        QString error;
    };
    machine.printing.answer = false;
    // The price is 3.30. In floating point 1.10 + 2.20 comes out slightly above it and 3.30 - 1.10
    // slightly below 2.20, so a plain comparison would misjudge both. In cents, 331 is too much
    // even where partial payment is allowed, 329 is too little, and the unpaid 220 is measured
    // against the customer's credit.
    for (const Case &each : std::initializer_list<Case>{
             {walkIn, false, "1.10", "2.20", {}},
             {walkIn, true, "1.10", "2.21", valueOf("invalid_amount")},
             {walkIn, false, "1.10", "2.19", valueOf("short_paid_amount")},
             {noCreditCustomer, true, "1.10", "0", valueOfFormat("exceeded_credit_limit_format", {"2.20", "0.00"})},
             {creditCustomer, true, "1.10", "0", {}}}) {
        SCOPED_TRACE(QString("%1 %2 + %3").arg(each.customerId, each.cash, each.card).toStdString());
        // Each case starts from an empty sale, whether the one before was booked or refused.
        resultOf(screen->clearWithoutAsking());
        editProfile([&](POSProfileData &profile) { profile.allowPartialPayment = each.allowsPartial; });
        choose(each.customerId);
        sale().cart.editLine(addLine(paracetamol), [](CartLine &line) { line.setPrice(3.30); });
        checkOut();
        pay("Cash", each.cash);
        pay("Card", each.card);
        create();
        EXPECT_EQ(takeErrors().join(""), each.error);
        EXPECT_EQ(status().isSubmitted(), each.error.isEmpty());
    }
    // Just the first and the last case are accepted, and a refused sale leaves no record.
    EXPECT_THAT(records(), SizeIs(2));
}

TEST_F(Checkout, TheProposedAmountFollowsUntilItIsTouchedAndGoesWithThePanel)
{
    switchMode();
    add(paracetamol);
    checkOut();
    // The amount proposed at checkout follows the cart from 11.50 to 23.
    add(paracetamol);
    EXPECT_EQ(screen->payments()->fields()->paidText().toDouble(), 23);
    // Choosing the card puts the 23 on it, and choosing cash afterwards must neither move the
    // amount nor add it a second time.
    emit screen->payments()->selector()->selected("Card");
    emit screen->payments()->selector()->selected("Cash");
    EXPECT_THAT(sale().payments(),
                Contains(AllOf(Field(&POSPaymentMethod::id, "Card"), Field(&POSPaymentMethod::amount, 23))));
    EXPECT_EQ(sale().totalPaidAmount(), 23);

    screen->cancelCurrentOperation();
    EXPECT_EQ(sale().totalPaidAmount(), 0);
    checkOut();
    // Removing the last line ends the checkout, and the proposed payment goes with it.
    screen->cart()->table()->remove(0);
    EXPECT_FALSE(status().hasCheckedOut());
    EXPECT_EQ(sale().totalPaidAmount(), 0);
}

TEST_F(Checkout, ADiscountAboveTheLimitNeedsASupervisorOnceForItsAmount)
{
    switchMode();
    add(ibuprofen, 2);
    // Two units at 23 make 46, so 20 percent is 9.20, above the limit of 6.90 that the error
    // names.
    discount(20);
    checkOut();
    create();
    EXPECT_THAT(takeErrors(), ElementsAre(ContainsText("6.90")));

    rights.approves = true;
    // The failing insert keeps the approved sale open, so create() can be tried again with the
    // same discount.
    sql().failOn("INSERT", "POSTransactionEntity");
    setTaskFailureHandler([](const std::exception &) {});
    create();
    create();
    // The first request was turned down and the second granted; the third create() relies on that
    // approval and asks for no code.
    EXPECT_EQ(rights.codesAsked, 2);

    rights.approves = false;
    // 30 percent is 13.80, above the approved 9.20. The approval covers its amount and not
    // whatever discount follows, so the error now names 9.20 as the limit.
    discount(30);
    create();
    EXPECT_THAT(takeErrors(), ElementsAre(ContainsText("9.20")));
}

TEST_F(Checkout, ARestrictedReturnNeedsItsRightEvenWithAnApprovedDiscount)
{
    openSale(TransactionType::Returns);
    add(codeine);
    discount(50);
    checkOut();
    // Half of 46 is 23, so the discount counts as approved in full and the item's return
    // restriction is the one reason left to refuse.
    sale().approvedDiscountValue = 23;
    EXPECT_EQ(sale().cart.grandTotal(), 23);
    create();
    EXPECT_THAT(takeErrors(), ElementsAre(valueOf("returning_item_is_restricted")));
    EXPECT_THAT(records(), IsEmpty());

    rights.approves = true;
    create();
    EXPECT_EQ(submissions().at(0)["request_approval"], true);
    EXPECT_THAT(ledger(), ElementsAre(Field(&sandbox::Booking::total, -23)));
}

TEST_F(Checkout, AnApprovalIsRequestedOnlyWhenConfirmedAndThenClearsWithoutPrinting)
{
    choose(overdueCustomer);
    add(paracetamol);
    checkOut();
    // Declining the approval leaves the sale stored as a draft that has not been booked.
    prompts.answers = {false};
    create();
    EXPECT_THAT(records(), ElementsAre("draft"));

    // Prepared answers are used up in order. The empty edit lets the first request through
    // unchanged, so the refusal meets the one that follows it.
    server.editData(draftInvoiceOperation, [](auto &) {});
    server.refuse(draftInvoiceOperation, "ValidationError", "Try later");
    prompts.answers = {true, true};
    screen->submitTransaction();
    settle();
    EXPECT_THAT(takeErrors(), ElementsAre(ContainsText("Try later")));
    EXPECT_EQ(submissions().back()["request_approval"], true);
    EXPECT_THAT(records(), ElementsAre("synced"));
    // A sale that was sent for approval is cleared without a separate action by the cashier.
    EXPECT_TRUE(sale().isEmpty());
    EXPECT_THAT(prints(), IsEmpty());
}

TEST_F(Checkout, NoFailureAfterTheBookingStopsTheReceipt)
{
    choose(creditCustomer);
    add(paracetamol);
    checkOut();
    // These calls come after the booking, so their failure must not change the synced record. Two
    // of them are reported in snackbars, in no fixed order, while the failed balance stays silent.
    for (const char *operation : {"get_customer_balance", "get_item_quick_info", "download_document"})
        server.answer(operation, {.status = 500, .body = "<html>"}, sandbox::always);
    create();

    EXPECT_THAT(records(), ElementsAre("synced"));
    EXPECT_THAT(prompts.snackbars, UnorderedElementsAre(ContainsText(valueOf("stock_update_failed")),
                                                        ContainsText(valueOf("invoice_pdf_download_failed"))));
    ASSERT_THAT(prints(), SizeIs(1));
    // With no document from the server to print, the receipt is made on the machine and shows the
    // total of 11.50.
    EXPECT_THAT(textOfPdf(prints()[0]), ContainsText("11.50"));
}

TEST_F(Checkout, OnlyAFinishedPrintCountsAndASecondOneNeedsItsRight)
{
    const auto print = [&] {
        screen->printReceipt();
        settle();
    };
    add(paracetamol);
    checkOut();
    print();
    EXPECT_THAT(takeErrors(), ElementsAre(valueOf("cannot_print_receipt")));

    // The printer takes the receipt of the sale itself but does not report it as finished, so that
    // print is not counted.
    machine.printing.answer = false;
    create();
    machine.printing.answer = std::unexpected("Out of paper");
    print();
    EXPECT_THAT(takeErrors(), ElementsAre(ContainsText("Out of paper")));
    machine.printing.answer = true;
    print();
    EXPECT_EQ(status().printCount(), 1);
    // The unfinished and the failed attempts do not use up the first print, so no right has been
    // asked for yet.
    EXPECT_EQ(rights.codesAsked, 0);

    print();
    EXPECT_THAT(takeErrors(), ElementsAre(valueOf("already_printed")));
    rights.approves = true;
    print();
    EXPECT_EQ(status().printCount(), 2);
    // Four documents reached the printer: the one from the sale, the one that ran out of paper and
    // the two that counted. The attempts refused on screen were not sent.
    EXPECT_THAT(prints(), SizeIs(4));
}

// Gathering that many fields would keep the sale printing for seconds, with nothing the cashier could press meanwhile.
TEST_F(Checkout, AReceiptThatWouldTakeTooLongIsRefusedAndTheSaleGoesOn)
{
    QString fields;
    // Every field has a name of its own, so the template asks for 30,000 different values.
    for (int field = 0; field < 30'000; ++field)
        fields += QString("{{#values}}items.f%1{{/values}}").arg(field);
    editProfile([&](POSProfileData &profile) {
        profile.receiptPrintFormat = "{{#json}}{{#property}}lines{{/property}}" + fields + "{{/json}}";
    });
    // The sale is opened again so that the screen starts with the changed receipt format.
    openSale();
    // Offline, the sale prints its receipt from the template rather than the server's invoice.
    switchMode();
    ASSERT_FALSE(status().isOnline());
    add(paracetamol);
    checkOut();
    create();
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(valueOfFormat("print_template_too_large_format", {"2"}),
                                                ContainsText("takes too long to fill"))));
    EXPECT_THAT(prints(), IsEmpty());
    // The refused receipt must not leave the screen busy, or the cashier could not go on to the
    // next sale.
    EXPECT_FALSE(status().isBusy());
    EXPECT_TRUE(rules().canClear());
    EXPECT_EQ(status().printCount(), 0);
}

} // namespace
