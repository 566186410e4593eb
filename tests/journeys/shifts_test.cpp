/*
 * Takes shifts from opening to closing and checks that the till and the server agree at each step.
 * Opening a shift leads into the download of the master data; closing compares the counted amounts
 * with the expected ones, posts them and prints the result. The fixture stores sales directly in
 * the local queue and uploads them on demand, so that figures can be set up without the sales
 * screen. Many tests make a request or a database write fail or wait, and then count the requests
 * to show that nothing was opened or closed twice.
 */
#include "app/composition.h"
#include "components/drawer/pos_drawer_controller.h"
#include "core/files.h"
#include "domain/events/bus_events.h"
#include "kit/buttons/rounded_loading_button_controller.h"
#include "sandbox/sample/pharmacy.h"
#include "server/payment_entries/payment_entry_messages.h"
#include "services/sale/pos_transaction_manager.h"
#include "services/session/pos_session.h"
#include "services/sync/pos_sync_transaction_controller.h"
#include "support/app/pos_journey.h"
#include "support/printing/pdf_reading.h"
#include "support/printing/shell_script.h"
#include "support/storage/test_database.h"

using namespace testing;
using namespace sandbox::sample;

namespace {

struct Shifts : PosJourney
{
    QStringList views() { return app().window.views().viewTypes(); }
    DatabaseProbe sql() { return DatabaseProbe(app().pos.manager()->dbController().database()); }
    bool hasOpenShift() { return resultOf(app().pos.manager()->hasOpenShift()); }

    // Once the mark of the last press has gone.
    void pressShiftButton(const QString &name)
    {
        const auto *button = ui().property(name, "controller").value<RoundedLoadingButtonController *>();
        ui().waitFor([&] { return button->isLabelShown(); }, name);
        ui().click(name);
    }

    // Waits for this very message and not just for a popup, so that Escape does not close an
    // earlier one. Part of the text is enough.
    void dismissError(const QString &text)
    {
        ui().waitFor([&] { return ui().has("popupMessage") && ui().text("popupMessage").contains(text); }, text);
        ui().press(Qt::Key_Escape);
    }

    void chooseFirstProfile()
    {
        ui().click("profile");
        ui().click("selectorRow[0]");
    }

    // Paracetamol at 11.50, stored as an offline sale.
    void sell(double quantity, const QString &method, double paid, TransactionType type = TransactionType::Sales)
    {
        // Kept for the whole function, because the profile below is a reference into it.
        const auto open = session();
        const POSProfileData &profile = open->profileData();
        const auto item =
            resultOf(open->dbController().getPOSItemRepository().tryGetById(profile.priceList, paracetamol));
        CartLine line = CartLine::fromItem(*item, profile.taxes, profile.currency, 0);
        line.enteredQuantity = quantity;
        POSCart cart(app().bus);
        cart.addLine(line, false);

        const POSTransactionManager transactions(open);
        POSTransaction record = transactions.newRecord(type, cart, {walkIn, walkIn}, {});
        record.payments = {{{method, method}, paid}};
        // For 2 packs paid with 50 the total is 23.00, so 27.00 is given back as change.
        record.changeAmount = paid - record.grandTotal;
        resultOf(transactions.createTransaction(record, StoreAs::Queued));
    }

    void upload()
    {
        const auto sync = makeController<POSSyncTransactionController>(session());
        sync->load();
        // The queue is loaded first. Without this wait a count of 0 from before the load would
        // pass for a finished upload, so at least one sale must be queued.
        ui().waitFor([&] { return sync->unsyncedCount() > 0; }, "the queue");
        machine.clock.advance(10s);
        ui().waitFor([&] { return sync->unsyncedCount() == 0; }, "the upload");
        sync->close();
    }

    void receive(double amount)
    {
        // A refusal ends only this helper and not the calling test, and the local entry below is
        // then not stored.
        ASSERT_TRUE(resultOf(session()->client().submitPaymentEntry({.posProfile = mainCounter,
                                                                     .modeOfPayment = "Cash",
                                                                     .customer = creditCustomer,
                                                                     .totalAmount = amount,
                                                                     .referenceDate = machine.clock.now(),
                                                                     .openShift = shift.id})));
        // The same payment is also stored locally, as it was sent straight to the server and not
        // through the payment screen.
        resultOf(session()->dbController().getPOSTransactionRepository().addPaymentEntry(
            {.shiftId = shift.id,
             .userId = session()->userId(),
             .customerId = creditCustomer,
             .currency = "SAR",
             .mode = toString(POSPaymentMode::Receive),
             .modeOfPayment = "Cash",
             .amount = amount,
             .timestamp = shift.timestamp}));
    }

    void openClosing()
    {
        ui().click("moduleHeader");
        ui().click("closeShift");
        ui().waitForView("POSCloseShiftScreen");
        ui().item("closeShift");
    }

    void count(int method, const QString &text)
    {
        ui().click(QString("method[%1]").arg(method));
        ui().waitForView("POSCloseShiftAmountsScreen");
        // Typed without a click on the field, since the screen opens with the focus there. The
        // text replaces an earlier count.
        ui().type(text);
        ui().click("done");
    }

    void waitForHome()
    {
        ui().waitFor([this] { return views() == QStringList{"HomeScreen"}; }, "the home screen");
    }
};

} // namespace

using ShiftsEverywhere = InVariants<Shifts>;
IN_BOTH_LAYOUTS(ShiftsEverywhere);

TEST_P(ShiftsEverywhere, EnteringAFeatureOpensAShiftDownloadsTheMasterDataAndGoesOn)
{
    launchSignedIn();
    ui().click("moduleHeader");
    ui().click(AppFeatures::paymentEntry);
    chooseFirstProfile();
    EXPECT_EQ(ui().text("openingAmount"), "500.00");
    ui().fill("openingAmount", "x");
    pressShiftButton("startShift");
    dismissError(valueOf("invalid_amount"));
    ui().fill("openingAmount", "250.5");
    pressShiftButton("startShift");

    ui().waitForView("MasterDataScreen");
    // The first download cannot be cancelled, unlike a reload from within the shift.
    EXPECT_FALSE(ui().has("cancel"));
    ui().item("ok");
    EXPECT_EQ(ui().count("checkbox_true_on"), 5);
    EXPECT_TRUE(machine.desktop.isKeptAwake());
    ui().press(Qt::Key_Return);
    // Three views with another one on top mean that the feature has taken the place of the
    // download screen.
    ui().waitFor([this] { return views().size() == 3 && views().last() != "MasterDataScreen"; }, "the feature");
    EXPECT_FALSE(machine.desktop.isKeptAwake());

    // One request for two presses: the invalid amount was stopped before it reached the server.
    ASSERT_EQ(server.requests("open_shift").size(), 1u);
    EXPECT_EQ(server.lastRequest("open_shift").json()["opening_amounts"][0]["amount"], 250.5);
    EXPECT_EQ(session()->openShift().profile.paymentMethods[0].openingAmount, Money(250.5));
    app().window.views().topController()->close();
    ui().item("closeShift");
}

TEST_F(Shifts, AFirstDownloadThatWasQuitMidwayGoesOnAtTheNextEntry)
{
    const auto enterFeature = [this] {
        ui().click("moduleHeader");
        ui().click(AppFeatures::paymentEntry);
    };
    launchSignedIn();
    server.hold("get_item_price_master_data");
    enterFeature();
    chooseFirstProfile();
    pressShiftButton("startShift");
    ui().waitFor([this] { return server.heldCount("get_item_price_master_data") == 1; }, "the prices");
    restart();
    // Released only after the restart, so the first run never gets its prices. With the old
    // requests cleared, what is checked below was sent by the second run.
    server.release("get_item_price_master_data");
    server.clearRequests();

    enterFeature();
    ui().waitForView("MasterDataScreen");
    ui().item("ok");
    EXPECT_EQ(ui().count("checkbox_true_on"), 5);
    EXPECT_NE(server.requests("get_item_master_data").at(0).parameter("page"), std::nullopt);
    ui().click("ok");
    ui().waitFor([this] { return views().size() == 3 && views().last() != "MasterDataScreen"; }, "the feature");
    EXPECT_GT(sql().count("POSItemPriceEntity"), 0);
}

TEST_F(Shifts, AShiftLeftOpenAtARestartHasItsBrowserStartedBeforeItsFirstReceipt)
{
    const QString launches = machine.root.filePath("launches");
    // Writes one line for each start and then becomes the real browser through exec, with its
    // arguments passed on unchanged. Counting the lines gives the number of starts, and a missing
    // file counts as none.
    const QString browser =
        shellScript(machine.root.filePath("browser"), "echo $$ >> " + launches + "\nexec chromium \"$@\"");
    const auto launchCount = [&] { return QString(readFile(launches).value_or("")).count('\n'); };
    launchAtTill();
    // As the opening of the shift left it.
    app().printingUser.updateBrowserExecPath(browser);
    restart();
    // The restart alone starts no browser; entering the sales screen does.
    EXPECT_EQ(launchCount(), 0);

    ui().click(AppFeatures::sales);
    ui().waitFor([&] { return launchCount() == 1; }, "the browser to start");
    EXPECT_EQ(resultOf(app().printer.printReceipt("<p>Paid</p>")), true);
    EXPECT_EQ(textOfPdf(machine.printing.documents.at(0)), "Paid");
    // The receipt was printed by the browser already running, not by a second one.
    EXPECT_EQ(launchCount(), 1);
}

TEST_F(Shifts, OpeningSurvivesRefusalsAndAFailedWriteWithoutOpeningTwice)
{
    launchSignedIn();
    server.refuse("get_profiles", "Busy", "Come back later");
    // The result is kept and read at the end: the route must answer true in spite of the failures
    // on the way.
    auto opened = app().navigator.pushNamed(Routes::openShift);
    ui().waitForText("Come back later");
    ui().click("retry");
    chooseFirstProfile();

    server.refuse("open_shift", "Locked", "The till is <b>locked</b>");
    pressShiftButton("startShift");
    // The tags must appear as plain text and not turn into formatting.
    dismissError("The till is <b>locked</b>");
    EXPECT_FALSE(hasOpenShift());

    sql().failOn("INSERT", "POSShiftEntity");
    server.hold("open_shift");
    pressShiftButton("startShift");
    ui().waitFor([this] { return server.heldCount("open_shift") == 1; }, "the request");
    // Back is pressed while the request is under way. The screen must stay, or the failed write
    // that follows would go unseen.
    ui().click("back");
    server.release("open_shift");
    dismissError(valueOf("open_shift_not_saved"));

    sql().stopFailing();
    pressShiftButton("startShift");
    EXPECT_TRUE(resultOf(std::move(opened)));
    // Of the three valid presses the first was refused and the second accepted by the server. The
    // third only had to store the shift, so it sends nothing.
    EXPECT_EQ(server.requests("open_shift").size(), 2u);
    EXPECT_TRUE(hasOpenShift());
}

TEST_F(Shifts, AReloadShowsWhyAStepFailedAndCanBeCancelled)
{
    launchAtTill();
    server.refuse("get_master_data", "Busy", "Come back later");
    server.hold("get_item_master_data");
    open(Routes::masterData, MasterDataArguments{.posProfileId = mainCounter, .canCancel = true});
    ui().waitFor([this] { return server.heldCount("get_item_master_data") == 1; }, "the items");
    EXPECT_TRUE(ui().shows("Come back later"));
    EXPECT_FALSE(ui().has("ok"));
    ui().click("cancel");
    server.release("get_item_master_data");
    ui().item("ok");
    EXPECT_EQ(ui().count("checkbox_false_on"), 1);
    // One box on and four off make up the five that a full download shows as done.
    EXPECT_EQ(ui().count("checkbox_false_off"), 4);
    EXPECT_FALSE(ui().has("cancel"));
}

TEST_P(ShiftsEverywhere, ClosingShowsPostsAndPrintsTheDaysAmounts)
{
    launchAtTill();
    sell(2, "Cash", 50);
    sell(4, "Card", 46);
    sell(1, "Cash", 11.5, TransactionType::Returns);
    upload();
    receive(100);

    openClosing();
    // 500.00 at the opening, 23.00 in cash and 46.00 by card, less 11.50 returned, plus 100.00
    // received, makes 657.50. The items are 2 + 4 - 1 = 5.
    EXPECT_EQ(ui().text("expectedGrandTotal"), "657.50");
    EXPECT_EQ(ui().text("totalSoldItems"), "5");
    EXPECT_EQ(ui().count("mandatoryMark"), 2);
    ui().click("method[0]");
    ui().type("600");
    // Cash alone: 500.00 + 23.00 - 11.50 + 100.00 = 611.50. A count of 600 is 11.50 short, and the
    // difference is shown without a sign.
    EXPECT_EQ(ui().text("expectedAmount"), "611.50");
    EXPECT_EQ(ui().text("difference"), "11.50");
    ui().click("done");
    count(0, "611.5");
    ui().click("method[1]");
    ui().waitForView("POSCloseShiftAmountsScreen");
    // Whatever the count, the invoices are said in the plural.
    const QStringList shown = ui().visibleTexts();
    EXPECT_EQ(shown.count(valueOf("invoice")), 0);
    EXPECT_EQ(shown.count(valueOf("invoices")), 3);
    // What is typed for the card does not change its amount: 46.0 is posted below, and the total
    // is 611.50 + 46.00 = 657.50.
    ui().type("1.7");
    ui().click("done");
    EXPECT_EQ(ui().text("grandTotal"), "657.50");
    EXPECT_EQ(ui().count("mandatoryMark"), 0);

    server.refuse("close_shift", "Busy", "Come back later");
    pressShiftButton("closeShift");
    ui().waitForText("Come back later");
    EXPECT_TRUE(hasOpenShift());
    // Time must pass before the second press, since pressShiftButton() waits until the button
    // shows its label again.
    machine.clock.advance(3s);
    pressShiftButton("closeShift");
    waitForHome();

    const auto sent = server.lastRequest("close_shift").json();
    EXPECT_EQ(sent["transactions_count"], 3);
    EXPECT_EQ(sent["payment_entries_count"], 1);
    // Compared as text, so the order of the methods and of their fields counts too. Bank Transfer
    // was not used and is still posted with zeros.
    EXPECT_EQ(sent["closing_amounts"].dump(),
              R"([{"payment_method":"Cash","amount":611.5,"transactions_count":2,"payment_entries_count":1},)"
              R"({"payment_method":"Card","amount":46.0,"transactions_count":1,"payment_entries_count":0},)"
              R"({"payment_method":"Bank Transfer","amount":0.0,"transactions_count":0,"payment_entries_count":0}])");
    ASSERT_EQ(machine.printing.documents.size(), 1u);
    EXPECT_TRUE(textOfPdf(machine.printing.documents.front()).contains(shift.id));
    EXPECT_FALSE(resultOf(app().pos.manager()->ensureSessionOpened(false)));
}

TEST_F(Shifts, ClosingAsksAboutUnsentSalesAndAnEmptyCountAndAnnouncesAWarnedClosingToo)
{
    launchAtTill();
    sell(1, "Cash", 11.5);
    sell(1, "Cash", 11.5);
    const QObject listener;
    std::vector<bool> events;
    app().bus.on<POSShiftStateChangedEvent>(&listener, [&](const auto &event) { events.push_back(event.isOpen); });
    openClosing();
    // The two queued sales, 23.00 in all, are not in the figures yet, so only the opening amount
    // is expected.
    EXPECT_EQ(ui().text("expectedGrandTotal"), "500.00");

    pressShiftButton("closeShift");
    EXPECT_THAT(ui().text("popupMessage").toStdString(), HasSubstr("server: 2."));
    ui().click("cancel");
    // The first question is about the unsent sales and the second about the empty count.
    // Cancelling either one must keep the request from being sent.
    pressShiftButton("closeShift");
    ui().click("ok");
    ui().waitForView("ClosingShiftWarningDialog");
    ui().click("cancel");
    EXPECT_THAT(server.requests("close_shift"), IsEmpty());

    // Makes only the download of the closing document fail. The shift is closed on the server by
    // then, so the closing goes on with warnings.
    server.refuse("download_document", "Gone", "No such file");
    pressShiftButton("closeShift");
    ui().click("ok");
    ui().waitForView("ClosingShiftWarningDialog");
    ui().click("ok");
    dismissError(valueOf("close_shift_pdf_download_failed"));
    ui().waitForView("ShiftWarningPopup");
    ui().press(Qt::Key_Escape);
    // The closing is announced exactly once, and before the last message is confirmed.
    EXPECT_THAT(events, ElementsAre(false));
    ui().click("ok");
    waitForHome();
    EXPECT_FALSE(hasOpenShift());
}

TEST_F(Shifts, SalesThatArriveDuringTheCountAreShownBeforeAnythingIsClosed)
{
    launchAtTill();
    sell(1, "Cash", 11.5);
    openClosing();
    count(0, "511.5");
    // The sale reaches the server after the closing screen has worked out its figures, which
    // leaves them 11.50 too low.
    upload();

    pressShiftButton("closeShift");
    ui().waitForText(valueOf("shift_figures_changed"));
    EXPECT_THAT(server.requests("close_shift"), IsEmpty());
    EXPECT_EQ(ui().text("expectedGrandTotal"), "511.50");
    // The count entered earlier is kept; only the expected amount has risen from 500.00 to 511.50.
    EXPECT_EQ(ui().text("grandTotal"), "511.50");

    machine.clock.advance(3s);
    server.hold("close_shift");
    pressShiftButton("closeShift");
    ui().waitFor([this] { return server.heldCount("close_shift") == 1; }, "the request");
    // Going back while the request is under way must not break off the closing, which still ends
    // on the home screen.
    ui().click("back");
    server.release("close_shift");
    waitForHome();
    EXPECT_EQ(server.lastRequest("close_shift").json()["transactions_count"], 1);
}

TEST_F(Shifts, AClosingThatCannotBeWrittenIsNotSentTwice)
{
    launchAtTill();
    openClosing();
    count(0, "500");
    sql().failOn("UPDATE", "POSShiftEntity");
    pressShiftButton("closeShift");
    dismissError(valueOf("close_shift_not_saved"));
    EXPECT_TRUE(hasOpenShift());

    sql().stopFailing();
    pressShiftButton("closeShift");
    waitForHome();
    // The server closed the shift at the first press. The second press only repeats the local
    // write, so there is still one request.
    EXPECT_EQ(server.requests("close_shift").size(), 1u);
    EXPECT_FALSE(hasOpenShift());
}

TEST_F(Shifts, TheDrawerLeavesTheSalesScreenOnlyOnceTheShiftIsClosed)
{
    enter(Routes::sales);
    const auto closeFromDrawer = [this] {
        showPosDrawer(*app().window.views().topController(), session(), app().features, {.closeShift = true});
        ui().click("closeShift");
        ui().waitForView("POSCloseShiftScreen");
    };
    closeFromDrawer();
    ui().click("back");
    // Going back from the closing leaves the home and sales screens as they were; only a finished
    // closing removes the sales screen.
    ASSERT_EQ(views().size(), 2);

    closeFromDrawer();
    count(0, "500");
    pressShiftButton("closeShift");
    waitForHome();
}

TEST_F(Shifts, ASalesUserClosesWithoutFiguresOrQuestions)
{
    till.profile = salesDesk;
    launchAtTill();
    openClosing();
    // This profile shows no payment methods to count, and an amount of zero is posted instead,
    // with no question asked.
    EXPECT_FALSE(ui().has("method"));
    pressShiftButton("closeShift");
    waitForHome();
    EXPECT_EQ(server.lastRequest("close_shift").json()["closing_amounts"][0]["amount"], 0.0);
}
