/*
 * Shows the cart components in a window and works them by clicks, keys and typed text. The fixture
 * replaces the session by one whose dialogs open in that window, makes the screen anew and pushes
 * it as a view. The tests then compare what the items show with the cart behind them, in both
 * layouts and in English and Arabic. Since views follow the cart later, many steps wait for an
 * item or a text before they compare.
 */
#include "cart_fixture.h"

#include "components/cart/discount/pos_discount_details_controller.h"
#include "support/window/text_layout.h"
#include "support/window/window_driver.h"

using namespace sandbox::sample;

namespace {

struct CartViews : CartFixture
{
    void show(Layout layout)
    {
        ui.turn(layout);
        // A session whose dialogs open in the window.
        const POSContext context({application, databases, calls, api, monitor, uploadLock, events, clock,
                                  machine.desktop, prompts, window.views()});
        // Copied before the session is replaced, because the sale that holds it goes with the old
        // one.
        const auto customer = *sale().customer;
        // The new session takes over the shift that is already open.
        session = resultOf(POSSession::create(context, session->openShift())).value();
        session->resetCurrentTransaction(true);
        sale().initFromProfile(session->profileData());
        // Comes after the reset and the profile, so that neither can replace this customer.
        sale().customer = customer;
        // Builds the service and the components over the new session. Those of the old one would
        // not see its cart.
        openScreen({.onReplace = [](CartLinePtr, bool) {}});
        window.views().push({"SampleSaleScreen", screen});
    }

    // Runs before the fixture's members are destroyed, so the views go while the window and the
    // screen still exist.
    void TearDown() override
    {
        window.views().closeAll();
        settle();
        processEvents();
    }

    void addLines(int count)
    {
        for (int number = 0; number < count; ++number)
            addLine(number % 2 ? ibuprofen : paracetamol);
    }

    // Opens the invoice discount and types its percent.
    void typeInvoiceDiscount(const QString &percent)
    {
        showInvoiceDiscount(session, rights.checker, 0);
        ui.waitForView("POSDiscountDetailsWidget");
        // Pressed before anything is typed, when there is nothing to save: the dialog must stay
        // open for the percent.
        ui.press(Qt::CTRL | Qt::Key_S);
        ui.type(percent);
    }

    KitWindow window;
    // Declared after the window, which it refers to from its construction on.
    WindowDriver ui{window};
};

TEST_F(CartViews, ButtonsAndKeysShareTheirGuardsAndEveryCellFollowsItsLine)
{
    show(Layout::Landscape);
    EXPECT_FALSE(ui.has("cart") || ui.has("pricingSummary"));
    const auto paid = addLine(paracetamol);
    const auto given = addLine(lipBalm);
    // Makes the second row an offer line, which the keys below must leave alone.
    cart().editLine(given, [](CartLine &line) { line.isOfferLine = true; });

    ui.click("cartLine[0]/plus");
    settle();
    QMetaObject::invokeMethod(ui.item("cart"), "focusFirstRow");
    ui.press(Qt::KeypadModifier | Qt::Key_Plus);
    ui.press(Qt::SHIFT | Qt::Key_Plus);
    ui.press(Qt::KeypadModifier | Qt::Key_Minus);
    ui.press(Qt::Key_Minus);
    settle();
    EXPECT_EQ(ui.text("cartLine[0]/quantity"), "3.0");
    EXPECT_EQ(ui.text("cartLine[0]/lineTotal"), "34.50");
    EXPECT_EQ(ui.text("cartLine[0]/priceAfterDiscount"), "10.00");

    const auto pressEveryKey = [this] {
        ui.press(Qt::Key_Plus);
        ui.press(Qt::ALT | Qt::Key_T);
        ui.press(Qt::Key_Delete);
        settle();
    };
    // Moves to the offer line. The same keys are tried there first, and then on the paid line of a
    // read-only table.
    ui.press(Qt::Key_Down);
    pressEveryKey();
    ui.press(Qt::Key_Up);
    // A copy, so that `screen->options` can make the table editable again further down.
    auto readOnly = screen->options;
    readOnly.readOnly = true;
    screen->table.configure(readOnly);
    pressEveryKey();
    // Three of the paid line and one of the offer line, as before the two rounds of keys.
    EXPECT_EQ(cart().cartLinesTotalQty(), 4);
    EXPECT_FALSE(screen->editor.hasLine());

    screen->table.configure(screen->options);
    // The key that did nothing while the table was read-only now removes the focused paid line.
    ui.press(Qt::Key_Delete);
    EXPECT_THAT(cart().lines(), testing::ElementsAre(given));
    ui.waitFor([this] { return ui.count("cartLine") == 1 && ui.text("cartLine/number") == "1"; }, "the renumbering");
}

TEST_F(CartViews, ALongCartBuildsOnlyTheRowsInViewAndShowsItsNewestLine)
{
    show(Layout::Landscape);
    addLines(60);
    addLine(metformin);
    // The sixty-first line can only be found if the table has scrolled to its end, as few rows
    // exist at a time.
    ui.waitForText(metformin);
    EXPECT_LT(ui.count("cartLine"), 20);

    ui.turn(Layout::Portrait);
    session->resetCurrentTransaction(true);
    addLines(5);
    // Waits for the fifth row, so that the missing expand button isn't just one that has yet to
    // appear.
    ui.item("cartLine[4]");
    EXPECT_FALSE(ui.has("expandCart"));
    addLines(1);
    ui.item("expandCart");
    // The sixth line is in the cart but not among the rows until the cart is expanded. Its remove
    // button then brings the cart back to five lines.
    EXPECT_EQ(ui.count("cartLine"), 5);
    ui.click("expandCart");
    ui.click("cartLine[5]/removeLine");
    EXPECT_EQ(cart().lineCount(), 5);
}

TEST_F(CartViews, TheCellsAndHeadingsShrinkFromTenAndANameBreaksOnlyBetweenItsWords)
{
    show(Layout::Portrait);
    auto options = screen->options;
    // One more column, which leaves the others less room.
    options.showPickingLocation = true;
    screen->table.configure(options);
    addLine(amoxicillin, 2);
    const std::vector<std::pair<Layout, QStringList>> tables{
        {Layout::Portrait, {"cartLine/title", "cartLine/discount", "cartLine/quantity", "cartLine/unitPrice"}},
        {Layout::Landscape,
         {"cartLine/number", "cartLine/itemCode", "cartLine/title", "cartLine/discount", "cartLine/quantity",
          "cartLine/pickingLocation/location"}},
    };
    for (const auto &[layout, rowCells] : tables) {
        ui.turn(layout);
        for (const char *language : {"en", "ar"}) {
            SCOPED_TRACE(testing::Message() << (layout == Layout::Portrait ? "portrait " : "landscape ") << language);
            AppLocalizations::instance().setLanguage(language);
            // The heading in the new language shows that the texts have changed, so the layouts
            // measured below are not those of the language before.
            ui.waitForText(valueOf(layout == Layout::Portrait ? "item_name" : "item_code"));
            QStringList cells = rowCells;
            // Counted in the window, since the two layouts differ in their headings.
            for (int heading = 0; heading < ui.count("heading"); ++heading)
                cells << QString("heading[%1]").arg(heading);
            for (const QString &cell : cells) {
                const TextLayout text = layoutOf(ui.item(cell));
                // Text may shrink from 10 pixels to 7 to fit its cell. Below that, or when it is
                // cut off, the test fails.
                EXPECT_THAT(text.pixelSize, testing::AllOf(testing::Ge(7), testing::Le(10))) << cell.toStdString();
                EXPECT_FALSE(text.isTruncated) << cell.toStdString();
            }
            // In portrait the name begins with a word that nearly fills its column.
            const TextLayout name = layoutOf(ui.item("cartLine/title"));
            EXPECT_LE(name.lineCount, 3);
            EXPECT_FALSE(name.hasWordWiderThanALine);
        }
    }
}

TEST_F(CartViews, ADiscountTypedInArabicDigitsCountsAsInLatinOnes)
{
    show(Layout::Landscape);
    addLine(metformin, 4);
    // This is 12.5 in Arabic digits with the Arabic decimal separator. Of 4 times 20.00 it makes
    // 10.00.
    typeInvoiceDiscount("١٢٫٥");
    EXPECT_EQ(ui.text("discountAmount"), "10.00");
    ui.press(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(ui.text("invoiceDiscount"), "10.00");
}

TEST_F(CartViews, AnArabicTotalWritesItsPercentAsTheCellsDo)
{
    // Set before the window shows the cart, so that the views are built in Arabic from the start.
    AppLocalizations::instance().setLanguage("ar");
    show(Layout::Landscape);
    addLine(metformin, 4);
    typeInvoiceDiscount("12.5");
    ui.press(Qt::CTRL | Qt::Key_S);
    ui.item("invoiceDiscount");
    // In right-to-left text the order on the screen can differ from the stored one, so the shown
    // order is compared: the sign has to follow the number.
    EXPECT_THAT(shownOrderOf(ui.text("cartLine/discount")).toStdString(), testing::HasSubstr("0.00%"));
    EXPECT_THAT(shownOrderOf(ui.property("invoiceDiscount", "title").toString()).toStdString(),
                testing::HasSubstr("12.50%"));
}

TEST_F(CartViews, TheSummaryShowsADiscountAndAnOutstandingAmountOnlyWhenThereIsOne)
{
    show(Layout::Landscape);
    addLine(metformin, 4);
    EXPECT_EQ(ui.text("grandTotal"), "80.00");
    EXPECT_FALSE(ui.has("total") || ui.has("invoiceDiscount") || ui.has("outstanding"));

    // The letter is dropped while typing, which leaves 12.5 percent of 80.00.
    typeInvoiceDiscount("1x2.5");
    EXPECT_EQ(ui.text("discountAmount"), "10.00");
    ui.press(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(ui.text("invoiceDiscount"), "10.00");

    cart().updateFetchedData(12.5, {.outstandingAmount = 20});
    ui.click("foldSummary");
    EXPECT_EQ(ui.text("outstanding"), "20.00");
    // Folding hides the net total but keeps the outstanding amount in sight.
    EXPECT_FALSE(ui.has("netTotal"));

    ui.turn(Layout::Portrait);
    ui.item("netTotal");
    // The portrait summary shows the net total although the landscape one was folded, and has no
    // outstanding amount until it is given one.
    EXPECT_FALSE(ui.has("outstanding"));
    screen->summary.setOutstanding(5);
    EXPECT_EQ(ui.text("outstanding"), "5.00");
}

TEST_F(CartViews, LeavingTheSheetDropsWhatWasTypedAndALineThatLacksItsSerial)
{
    show(Layout::Portrait);
    add(thermometer);
    // Adding the thermometer opened the sheet by itself, at the serial that the line lacks.
    // Leaving it there removes the line.
    ui.waitFor([this] { return ui.focusedName() == "serial"; }, "the serial field");
    ui.press(Qt::Key_Escape);
    EXPECT_TRUE(cart().isEmpty());

    add(paracetamol);
    ui.click("cartLine");
    ui.fill("netRate", "10");
    ui.press(Qt::CTRL | Qt::Key_A);
    ui.press(Qt::Key_Backspace);
    // Emptying the field puts a selected 0.00 in it, so the next digit would replace it.
    EXPECT_EQ(ui.property("netRate", "selectedText"), "0.00");
    ui.press(Qt::Key_Escape);
    ui.click("cartLine");
    // Neither the 10 nor the 0.00 reached the line, which keeps its price of 11.5.
    EXPECT_EQ(ui.text("netRate"), "11.5");
}

} // namespace
