/*
 * Drives whole sales through the till's window by keyboard, pointer and scanner, and checks the
 * outcome in the sandbox server's ledger, the local database and the printed documents. A typical
 * sale is scanned, validated, paid and submitted, in that order, because checkout stays shut until
 * the validation is through. The fixture adds focus handling, supervisor codes and views of the
 * current cart on top of the shared journey. Tests that care about timing hold a server request, a
 * database task or the building of the screen, act in the meantime, and then let it go.
 */
#include "app/composition.h"
#include "components/sale/sales_transaction_controller.h"
#include "services/session/pos_session.h"
#include "support/app/sales_journey.h"
#include "support/printing/pdf_reading.h"
#include "support/storage/test_database.h"

#include <QQmlIncubationController>
#include <QQuickWindow>
#include <QScopeGuard>

#include <latch>
#include <set>

using namespace testing;
using namespace sandbox::sample;
using sandbox::Booking;

namespace {

constexpr char draftInvoice[] = "create_update_validate_draft_invoice";

struct Sales : SalesJourney
{
    // Landscape is the default here; a test that wants portrait sets the layout before it
    // launches, or turns the window later.
    Sales() { layout = Layout::Landscape; }

    QStringList views() { return app().window.views().viewTypes(); }
    DatabaseProbe sql() { return DatabaseProbe(app().pos.manager()->dbController().database()); }
    // Looked up anew at each call, so it follows the sale on the screen; after a new sale an old
    // reference may no longer be the current cart.
    const POSCart &cart() { return sale().context().sale()->cart; }
    auto &ledger() { return server.shop().ledger; }

    bool hasFocus(const QString &name)
    {
        const QQuickItem *item = ui().item(name);
        // The focus often sits on an inner item, such as the text field inside a control, so a
        // focused descendant counts too. The item itself needs its own check, since isAncestorOf()
        // does not count an item as its own ancestor.
        return item->hasActiveFocus() || item->isAncestorOf(item->window()->activeFocusItem());
    }

    void waitForFocus(const QString &name)
    {
        ui().waitFor([&] { return hasFocus(name); }, "the focus on " + name);
    }

    // Presses the key until the item has the focus, and not at all if it has it already. After 60
    // presses without success it throws, so that an item missing from the tab chain fails the test
    // instead of looping for ever.
    void tabTo(const QString &name, QKeyCombination step = Qt::Key_Tab)
    {
        for (int presses = 0; !hasFocus(name); ++presses) {
            if (presses == 60)
                throw std::runtime_error("Tab does not reach " + name.toStdString());
            ui().press(step);
        }
    }

    void enterOn(const QString &name)
    {
        // Tab skips disabled items, so the walk may start only once the item is enabled.
        ui().waitFor([&] { return ui().item(name)->isEnabled(); }, name);
        tabTo(name);
        ui().press(Qt::Key_Return);
    }

    void typeInto(const QString &name, const QString &text)
    {
        tabTo(name);
        // Selects the old text first, so that the typed text replaces it instead of being added to
        // it.
        ui().press(Qt::CTRL | Qt::Key_A);
        ui().type(text);
    }

    void giveSupervisorsCode(const char *feature)
    {
        ui().waitForView("ValidateTOTPDialog");
        // Moves the clock to the start of the next 30-second step: at second 100, 100 / 30 = 3 and
        // (3 + 1) * 30 = 120. The code is then made for a fresh step, and a second call in the
        // same test gets a later step than the first.
        machine.clock.setNow(QDateTime::fromSecsSinceEpoch((machine.clock.now().toSecsSinceEpoch() / 30 + 1) * 30));
        const auto key = QString::fromStdString(server.user("cashier").feature(feature).totp->key);
        ui().type(app().totp.generateCode(key, 30));
    }

    // Two packs of paracetamol and one of ibuprofen, 30.00 in cash and 16.00 by card.
    void expectTheDayBooked()
    {
        // The home screen alone on the stack marks the end of the closing; the ledger and the
        // printouts are compared after that.
        ui().waitFor([this] { return views() == QStringList{"HomeScreen"}; }, "the home screen");
        ASSERT_THAT(ledger(), ElementsAre(Field(&Booking::total, 46)));
        // Compared without regard to order, as one test pays in cash first and the other by card
        // first.
        EXPECT_THAT(ledger()[0].payments, IsSupersetOf({Pair("Cash", 30), Pair("Card", 16)}));
        // The receipt comes first, and the second document is printed by the closing of the shift.
        ASSERT_THAT(machine.printing.documents, SizeIs(2));
        EXPECT_THAT(textOfPdf(machine.printing.documents[0]), ContainsText(ledger()[0].document.c_str()));
        EXPECT_EQ(server.lastRequest("close_shift").json()["transactions_count"], 1);
    }

    // Describes each cart line by item, unit, serial number, quantity and total, so that a sale
    // can be compared before and after it was held. A line without a serial number shows a dash.
    QStringList lines()
    {
        QStringList described;
        for (const CartLinePtr &line : cart().lines()) {
            described << QString("%1 %2 %3 %4 %5")
                             .arg(line->id, line->selectedUOM, line->serialNumber.value_or("-"))
                             .arg(line->enteredQuantity)
                             .arg(line->lineTotal());
        }
        return described;
    }
};

} // namespace

TEST_F(Sales, AWholeDayByKeyboardAlone)
{
    launch();
    typeInto("site", server.site().toString());
    typeInto("userId", "cashier");
    typeInto("password", sandbox::password);
    ui().press(Qt::Key_Return);
    enterOn(AppFeatures::sales);
    enterOn("profile");
    enterOn("selectorRow[0]");
    enterOn("startShift");
    ui().waitForView("MasterDataScreen");
    enterOn("ok");

    waitUntilIdle();
    waitForFocus("itemSearch");
    scan("6281000000014");
    ui().type("Ibuprofen 400");
    ui().press(Qt::Key_Return);
    ui().waitFor([this] { return ui().count("itemCard") == 1; }, "the search");
    // In this left-to-right layout Ctrl+Left moves to the found item and Return adds it;
    // Ctrl+Right then goes to the cart.
    ui().press(Qt::CTRL | Qt::Key_Left);
    ui().press(Qt::Key_Return);
    ui().item("cartLine[1]");
    ui().press(Qt::CTRL | Qt::Key_Right);
    ui().press(Qt::Key_Plus);
    // The first two packs make 11.50 + 23.00 = 34.50. A total of 46 shows that Plus raised the
    // paracetamol, as another ibuprofen would have made 57.50.
    ui().waitFor([this] { return cart().grandTotal() == 46; }, "the second pack");

    // The same shortcut is pressed three times: before the validation it must open nothing,
    // afterwards it opens the checkout, and with the payment complete it submits.
    ui().press(Qt::ALT | Qt::Key_C);
    EXPECT_FALSE(ui().has("checkoutPanel"));
    ui().press(Qt::ALT | Qt::Key_V);
    ui().waitFor([this] { return sale().rules()->canCheckout(); }, "the validation");
    ui().press(Qt::ALT | Qt::Key_C);
    waitForFocus("amountPaid");
    ui().type("30");
    enterOn("paymentMethod[1]");
    typeInto("amountPaid", "16");
    ui().press(Qt::ALT | Qt::Key_C);
    ui().waitFor([this] { return sale().status()->printCount() == 1 && sale().rules()->canClear(); }, "the receipt");
    ui().press(Qt::ALT | Qt::Key_N);
    waitForFocus("itemSearch");

    waitUntilIdle();
    // Qt reports Shift+Tab as Backtab, so this walks the tab chain backwards.
    tabTo("closeShift", Qt::SHIFT | Qt::Key_Backtab);
    ui().press(Qt::Key_Return);
    // The cash drawer holds the opening 500 and the 30 taken in cash. The 1 entered for the card
    // is not its amount, which is 16.
    for (const auto &[method, counted] : {std::pair("method[0]", "530"), std::pair("method[1]", "1")}) {
        enterOn(method);
        ui().waitForView("POSCloseShiftAmountsScreen");
        ui().type(counted);
        enterOn("done");
    }
    enterOn("closeShift");
    expectTheDayBooked();
}

TEST_F(Sales, AWholeDayByPointerInArabicPortrait)
{
    layout = Layout::Portrait;
    machine.deviceLanguageCode = "ar";
    launch();
    signIn();
    ui().click(AppFeatures::sales);
    ui().click("profile");
    ui().click("selectorRow[0]");
    ui().click("startShift");
    ui().click("ok");

    waitUntilIdle();
    for (const char *code : {paracetamol, paracetamol, ibuprofen})
        scan(code);
    validate();
    // Card before cash, the reverse of the keyboard test, with the same amounts booked in the end.
    pay(1, "16");
    pay(0, "30");
    submit();

    ui().click("drawer");
    ui().click("closeShift");
    for (const auto &[method, counted] : {std::pair("method[0]", "530"), std::pair("method[1]", "1")}) {
        ui().click(method);
        ui().fill("count", counted);
        ui().click("done");
    }
    ui().click("closeShift");
    expectTheDayBooked();
}

TEST_F(Sales, TurningTheWindowKeepsTheSaleAndTheListFollows)
{
    // The number of items in a page depends on the layout: 20 in landscape and 6 in portrait.
    const auto waitForResults = [this](int count) {
        ui().waitFor([&] { return sale().itemList()->results()->count() == count; }, "the page of items");
    };
    enterSales();
    waitForResults(20);
    scan(ibuprofen);
    validate();
    startPayment();
    pay(1, "3");
    ui().fill("notes", "Gift");

    ui().turn(Layout::Portrait);
    waitForResults(6);
    EXPECT_EQ(ui().text("notes"), "Gift");
    // One ibuprofen costs 23.00 and 3 has been paid by card, so 20.00 is left.
    EXPECT_EQ(ui().text("remaining"), "-20.00");
    // In landscape this shortcut brings up a question about a new sale; in portrait none may
    // appear, and the payment stays.
    ui().press(Qt::ALT | Qt::Key_N);
    EXPECT_FALSE(ui().has("ok"));

    ui().turn(Layout::Landscape);
    ui().item("checkoutPanel");
    EXPECT_TRUE(sale().status()->isValidated());
    ui().press(Qt::CTRL | Qt::Key_Escape);
    waitForResults(20);

    // The line editor is open when the window turns, and the line must carry on in the portrait
    // view. Once that view is left, the sale can be held again.
    ui().click("cartLine/unitPrice");
    ui().item("lineEditor");
    ui().turn(Layout::Portrait);
    ui().waitForView("PortraitCartLineDetailsWidget");
    ui().press(Qt::Key_Escape);
    ui().waitFor([this] { return ui().item("hold")->isEnabled(); }, "the line to be left");
}

TEST_F(Sales, SevenOfflineSalesSurviveARestartAndAreBookedOnce)
{
    enterSales();
    unplug();
    toggleOnline();
    // While the till is offline a sale goes ahead without the server's validation, so the button
    // is gone.
    EXPECT_FALSE(ui().has("validate"));
    for (int sold = 0; sold < 7; ++sold) {
        sell({paracetamol});
        newSale();
    }
    ui().waitForText(valueOf("unsynced") + ": 7");

    // The count after the restart can only come from stored sales, as the first run of the
    // application is over.
    restart();
    ui().click(AppFeatures::sales);
    ui().waitForText(valueOf("unsynced") + ": 7");
    plugIn();
    // The queue shrinks in steps, from 7 to at most 2 and then to 0. The network must be back
    // before the clock moves on, since the upload waits for that time to pass.
    for (const int left : {2, 0}) {
        ui().waitFor([this] { return app().offline.isOnline(); }, "the network");
        machine.clock.advance(10s);
        ui().waitFor([&] { return sale().status()->unsyncedCount() <= left; }, "an upload");
    }
    ui().item("synced");

    // A set drops duplicates, so seven ids for seven bookings mean that no sale was booked twice.
    std::set<std::string> localIds;
    for (const Booking &booking : ledger())
        localIds.insert(booking.localId);
    EXPECT_THAT(ledger(),
                AllOf(SizeIs(7), Each(AllOf(Field(&Booking::total, 11.5), Field(&Booking::wasOffline, true)))));
    EXPECT_THAT(localIds, SizeIs(7));
    // Seven packs are gone from 500, on the server and in the local stock alike.
    EXPECT_EQ(server.shop().items.change(paracetamol).stock, 493);
    const auto items = session()->dbController().getPOSItemRepository();
    EXPECT_EQ(resultOf(items.tryGetById(session()->profileData().priceList, paracetamol))->quantity, 493);
}

TEST_F(Sales, NoShortcutOrButtonTouchesASaleDuringOrAfterASlowSubmission)
{
    const auto pressAll = [this](std::initializer_list<QKeyCombination> shortcuts) {
        for (const QKeyCombination keys : shortcuts) {
            ui().press(keys);
            EXPECT_EQ(views().last(), "SalesTransactionScreen") << qPrintable(QKeySequence(keys).toString());
        }
    };
    // Holds the keys that would alter the sale or its payment, and a scan of another item. The
    // keys for a new sale, a reprint and leaving are pressed separately, as they are allowed once
    // the sale is done.
    const auto pressWhatWouldChangeIt = [&] {
        pressAll({Qt::ALT | Qt::Key_C, Qt::SHIFT | Qt::ALT | Qt::Key_C, Qt::ALT | Qt::Key_V, Qt::ALT | Qt::Key_S,
                  Qt::ALT | Qt::Key_I, Qt::ALT | Qt::Key_M, Qt::CTRL | Qt::Key_N, Qt::ALT | Qt::Key_D,
                  Qt::CTRL | Qt::Key_S, Qt::CTRL | Qt::Key_Escape, Qt::CTRL | Qt::Key_Left, Qt::CTRL | Qt::Key_Right,
                  Qt::Key_Delete, Qt::CTRL | Qt::Key_Up, Qt::CTRL | Qt::Key_Down, Qt::CTRL | Qt::Key_V,
                  Qt::ALT | Qt::Key_F});
        machine.scanner.scan(ibuprofen);
    };
    enterSales();
    scan(paracetamol);
    validate();
    startPayment();
    // The held request keeps the submission open for as long as the test needs. The keys are
    // pressed right after the submission starts and again when the request has reached the server,
    // to cover both moments.
    server.hold(draftInvoice);
    ui().press(Qt::ALT | Qt::Key_C);
    pressWhatWouldChangeIt();
    ui().waitFor([this] { return server.heldCount(draftInvoice) == 1; }, "the submission");
    pressWhatWouldChangeIt();
    pressAll({Qt::ALT | Qt::Key_N, Qt::CTRL | Qt::Key_R, Qt::CTRL | Qt::Key_H, Qt::ALT | Qt::Key_P,
              Qt::ALT | Qt::Key_Backspace});
    for (const char *name : {"newSale", "submit", "toggleOnline", "reload", "closeShift", "drawer"}) {
        const QQuickItem *button = ui().item(name);
        // Clicks at the button's place in the window, so the press lands on whatever lies on top
        // there.
        ui().clickAt(button->mapToScene(button->boundingRect().center()).toPoint());
        EXPECT_EQ(views().last(), "SalesTransactionScreen") << name;
    }

    server.release(draftInvoice);
    ui().waitFor([this] { return sale().status()->printCount() == 1; }, "the receipt");
    waitUntilIdle();
    pressWhatWouldChangeIt();
    // Checked before the next sale begins: the three scans of ibuprofen have left the cart at its
    // one pack.
    EXPECT_EQ(cart().cartLinesTotalQty(), 1);
    newSale();
    // With an empty cart these keys must not submit anything, so the counts below stay at one.
    pressAll({Qt::ALT | Qt::Key_C, Qt::SHIFT | Qt::ALT | Qt::Key_C});
    EXPECT_EQ(sql().count("POSTransactionEntity"), 1);
    EXPECT_THAT(ledger(), SizeIs(1));
    EXPECT_THAT(machine.printing.documents, SizeIs(1));
}

TEST_F(Sales, EachShortcutOpensItsViewAndTheKeyboardComesBack)
{
    machine.deviceLanguageCode = "ar";
    enterSales();
    scan(paracetamol);
    const std::pair<QKeyCombination, const char *> shortcuts[]{
        {Qt::ALT | Qt::Key_S, "selectorRow"},   {Qt::ALT | Qt::Key_I, "customerName"},
        {Qt::ALT | Qt::Key_M, "customerName"},  {Qt::CTRL | Qt::Key_N, "customerName"},
        {Qt::ALT | Qt::Key_D, "saveDiscount"},  {Qt::CTRL | Qt::Key_S, "popupMessage"},
        {Qt::CTRL | Qt::Key_H, "closeDialog"},  {Qt::ALT | Qt::Key_Slash, "closeDialog"},
        {Qt::ALT | Qt::Key_P, "popupMessage"},  {Qt::ALT | Qt::Key_N, "popupMessage"},
        {Qt::CTRL | Qt::Key_R, "popupMessage"}, {Qt::SHIFT | Qt::ALT | Qt::Key_L, "back"},
    };
    // Each view is closed from the code and not by a key, then the search field must have the
    // focus again before the next shortcut is tried.
    for (const auto &[keys, shown] : shortcuts) {
        SCOPED_TRACE(qPrintable(QKeySequence(keys).toString()));
        ui().press(keys);
        ui().item(shown);
        app().window.views().topController()->goBack();
        waitUntilIdle();
        waitForFocus("itemSearch");
    }
    // None of the shortcut keys may have ended up as text in the search field.
    EXPECT_EQ(ui().text("itemSearch"), "");

    // What Ctrl+V does depends on the focus: in the search field it opens no item row, on a cart
    // line it does.
    ui().press(Qt::CTRL | Qt::Key_V);
    EXPECT_FALSE(ui().has("itemRow"));
    // In Arabic the screen is mirrored, so Ctrl+Right leads to the items and Ctrl+Left to the
    // cart, the other way round than in English.
    ui().press(Qt::CTRL | Qt::Key_Right);
    waitForFocus("itemCard");
    ui().press(Qt::CTRL | Qt::Key_Left);
    waitForFocus("cartLine");
    ui().press(Qt::CTRL | Qt::Key_V);
    ui().item("itemRow");
    ui().press(Qt::Key_Delete);
    ui().item("emptyCart");
    waitForFocus("itemSearch");
    ui().press(Qt::ALT | Qt::Key_Backspace);
    EXPECT_THAT(views(), ElementsAre("HomeScreen"));
}

// The customer's own file is read once the search has gone, and the keyboard need not wait for that.
TEST_F(Sales, TheNextCustomerShortcutCountsWhileTheDismissedSearchIsStillReading)
{
    enterSales();
    ui().press(Qt::ALT | Qt::Key_S);
    ui().item("selectorRow");
    {
        // Shared by the database task and the guard, because the task may still be using the latch
        // when this block ends.
        const auto released = std::make_shared<std::latch>(1);
        startTask(app().pos.manager()->dbController().database().write([released](Connection &) { released->wait(); }));
        // Opens the latch at the end of the block, even when a wait in it throws; otherwise the
        // database task would stay blocked for good.
        const auto release = qScopeGuard([released] { released->count_down(); });
        app().window.views().topController()->goBack();
        waitForFocus("itemSearch");
        // Pressed while the database is still held up. The customer's view may open later, but the
        // key press must not be lost.
        ui().press(Qt::ALT | Qt::Key_I);
    }
    ui().item("customerName");
}

TEST_F(Sales, ASerialItemScannedDuringThePaymentOpensItsEditorWithTheKeyboard)
{
    enterSales();
    scan(paracetamol);
    validate();
    startPayment();
    waitForFocus("amountPaid");
    scan(thermometer);
    waitForFocus("lineEditor");
    ui().press(Qt::CTRL | Qt::Key_Escape);
    waitForFocus("itemSearch");
    // Leaving the editor without a serial number does not leave the thermometer in the cart; the
    // paracetamol alone remains.
    EXPECT_EQ(cart().lineCount(), 1);
}

TEST_F(Sales, AScanCountsWhileTheServerValidatesAndWhileALineIsEdited)
{
    // Each change now starts a validation of its own, so the first scan is enough to bring up the
    // busy sign while the request is held.
    server.shop().set("validate_on_change", true);
    enterSales();
    server.hold(draftInvoice);
    scan(paracetamol);
    ui().item("saleBusy");
    scan(ibuprofen);
    server.release(draftInvoice);
    ui().waitFor([this] { return sale().rules()->canCheckout(); }, "the validation");
    waitForFocus("itemSearch");

    ui().click("cartLine/unitPrice");
    ui().item("lineEditor");
    scan(metformin);
    EXPECT_EQ(cart().lineCount(), 3);
}

TEST_F(Sales, AScanLandsInTheCartWhileTheScreenIsStillBeingBuilt)
{
    launchAtTill();
    // Builds nothing until it is told to, as a busy window would not for a while.
    QQmlIncubationController heldBack;
    QQmlEngine &engine = app().window.engine();
    engine.setIncubationController(&heldBack);
    enter(Routes::sales);
    // The newest view is the last child of the stack, and its first child is the page that is
    // being built.
    const QQuickItem *page = app().window.views().childItems().constLast()->childItems().value(0);
    waitUntilIdle();
    scan(paracetamol);
    // Proves that the scan above came before the page was ready.
    EXPECT_TRUE(ViewStack::isBuilding(page));

    while (ViewStack::isBuilding(page)) {
        // Builds for up to 10 ms at a time and lets events run in between, so that the scan
        // already taken can find its way into the finished page.
        heldBack.incubateFor(10);
        processEvents();
    }
    // The window's own controller takes over again, as nothing drives the local one after this
    // loop.
    engine.setIncubationController(app().window.window().incubationController());
    ui().item("cartLine");
    scan(ibuprofen);
    ui().item("cartLine[1]");
    EXPECT_EQ(cart().lineCount(), 2);
}

using SalesEverywhere = InVariants<Sales>;
IN_BOTH_LAYOUTS(SalesEverywhere);

TEST_P(SalesEverywhere, AHeldSaleComesBackWithItsBoxItsSerialAndItsDiscount)
{
    enterSales();
    scan(faceMask);
    ui().click("cartLine/unitPrice");
    ui().click("unit");
    ui().clickText("Box");
    ui().fill("discountPercent", "10");
    // The box costs 23.00, and 10 percent off makes 20.70. With the thermometer at 115.00 the sale
    // comes to 135.70.
    ui().waitFor([this] { return ui().text("netRate") == "20.70"; }, "the price of the box");
    ui().click("saveLine");
    ui().waitFor([this] { return !ui().has("saveLine"); }, "the editor to close");
    scan("TH-1002");
    const QStringList held = lines();
    EXPECT_EQ(cart().grandTotal(), 135.7);

    ui().click("hold");
    ui().click("ok");
    ui().waitFor([this] { return cart().isEmpty(); }, "the next sale");
    waitUntilIdle();
    clickAction("heldSales");
    ui().click("heldSale");
    ui().item("cartLine[1]");
    waitUntilIdle();
    EXPECT_EQ(lines(), held);

    // Nothing more is scanned; the sale that came back is validated, paid and submitted as it
    // stands.
    sell({});
    EXPECT_THAT(ledger(), ElementsAre(Field(&Booking::total, 135.7)));
    EXPECT_EQ(server.shop().items.change(faceMask).stock, 230);
    newSale();
    clickAction("heldSales");
    ui().waitForText(valueOf("no_held_transactions"));
}

TEST_P(SalesEverywhere, ARestrictedReturnAndAReprintEachNeedASupervisor)
{
    enterSales(Routes::returns);
    EXPECT_EQ(ui().text("pageTitle"), valueOf("return_item"));
    scan(codeine);
    EXPECT_FALSE(ui().has("fab") || ui().has("hold"));
    validate();
    startPayment();
    pay();
    pressCreate();
    ui().waitForView("ValidateTOTPDialog");
    // Escape declines the supervisor's code. The return must then be refused with a message and
    // nothing booked, yet it can be submitted again.
    ui().press(Qt::Key_Escape);
    ui().waitForText(valueOf("returning_item_is_restricted"));
    ui().press(Qt::Key_Escape);
    EXPECT_THAT(ledger(), IsEmpty());

    pressCreate();
    giveSupervisorsCode(sandbox::exceedLimitsFeature);
    ui().waitFor([this] { return sale().status()->printCount() == 1; }, "the receipt");
    EXPECT_THAT(ledger(), ElementsAre(Field(&Booking::total, -46)));

    waitUntilIdle();
    ui().click("print");
    ui().waitForView("ValidateTOTPDialog");
    ui().press(Qt::Key_Escape);
    ui().waitForText(valueOf("already_printed"));
    ui().press(Qt::Key_Escape);
    waitUntilIdle();
    ui().click("print");
    giveSupervisorsCode(sandbox::reprintFeature);
    // The receipt printed by itself counts as the first print, so the approved reprint makes it 2.
    ui().waitFor([this] { return ui().property("print", "counter") == 2; }, "the reprint");
    EXPECT_THAT(machine.printing.documents, SizeIs(2));
}

TEST_P(SalesEverywhere, ARefusedSubmissionIsSentAgainByItsButton)
{
    server.shop().set("require_sales_person_on_transaction", true);
    enterSales();
    scan(paracetamol);
    ui().click("salesPerson");
    ui().press(Qt::Key_Down);
    ui().press(Qt::Key_Return);
    validate();
    startPayment();
    pay();
    server.refuse(draftInvoice, "ValidationError", "Try later");
    pressCreate();
    ui().waitForText("Try later");
    ui().press(Qt::Key_Escape);
    waitUntilIdle();
    // After the refusal neither a new submission nor a change to the cart is possible; what is
    // left is to send the same sale again.
    EXPECT_FALSE(ui().has("create") || ui().item("cart")->isEnabled());

    ui().click("submit");
    ui().item("print");
    EXPECT_THAT(ledger(), SizeIs(1));
    // Still one stored record, so the second attempt used the first one's record.
    EXPECT_EQ(sql().count("POSTransactionEntity"), 1);
}
