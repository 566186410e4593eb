/*
 * Runs the item list in a real window and works it as a user would, with clicks and keys aimed at
 * named elements. Each test calls open() first, which builds a session around the window and
 * pushes the counter as a view; searches then go through the search field. Results are read from
 * the elements on screen, from the counter's cart and from the clipboard of the test desktop.
 * Where something appears late, a test waits for it before asking whether other elements are
 * there.
 */
#include "sample_counter.h"

#include "components/stock/loss_of_sales/loss_of_sale_cubit.h"
#include "kit/prompts/window_prompts.h"
#include "support/window/window_driver.h"

#include <QQuickWindow>

namespace {

using namespace sandbox::sample;

// The till's session, with its dialogs in a real window.
struct ItemViews : SessionTest
{
    // Declared first because the prompts and the driver below are built on it, and destroyed after
    // them.
    KitWindow window;
    WindowPrompts windowPrompts{window, clock, machine.desktop, machine.desktop};
    WindowDriver ui{window, Layout::Landscape};
    TestRights rights{*this};
    // Empty until open() is called.
    std::shared_ptr<SampleCounter> counter;

    void open(TransactionType type = TransactionType::Sales)
    {
        const POSContext context({application, databases, calls, api, monitor, uploadLock, events, clock,
                                  machine.desktop, windowPrompts, window.views()});
        // Replaces the fixture's session by one that shares its services but uses the window's
        // prompts and views. The open shift is read from the old session before the assignment
        // drops it.
        session = resultOf(POSSession::create(context, session->openShift())).value();
        // The sale starts again from the profile, so tests that edit the profile do so before
        // open().
        sale().initFromProfile(session->profileData());
        counter = makeController<SampleCounter>(session, machine, rights.checker, type);
        window.views().push({"SampleCounter", counter});
        // Waits for the first card, so that a test can use the list at once.
        ui.item("itemCard");
    }

    void searchFor(const QString &text)
    {
        ui.fill("itemSearch", text);
        // Return searches without waiting for the typing pause.
        ui.press(Qt::Key_Return);
        clock.advance(200ms);
        ui.item("itemCard");
    }

    void waitForLines(const QStringList &lines)
    {
        // An add reaches the cart some time after the press. The whole list has to match, so an
        // unwanted extra line fails the wait as well.
        ui.waitFor([&] { return counter->lines() == lines; }, lines.join(", "));
    }

    void TearDown() override
    {
        // The view shows the counter, so it is closed before the counter is released; settle()
        // then finishes what is still pending.
        window.views().closeAll();
        counter.reset();
        settle();
    }
};

TEST_F(ItemViews, TheKeyboardGoesFromTheSearchToTheCart)
{
    open();
    searchFor("Paracetamol");
    // Down goes from the field to the first card and Right to the second, which is MED-008.
    ui.press(Qt::Key_Down);
    ui.press(Qt::Key_Right);
    ui.press(Qt::Key_Return);
    waitForLines({"MED-008 x1"});

    ui.click("listView");
    // Puts the focus back into the search field after the switch to rows. Down then reaches the
    // first row, MED-001, whose line joins the end of the cart.
    ui.click("itemSearch");
    ui.press(Qt::Key_Down);
    ui.press(Qt::Key_Return);
    waitForLines({"MED-008 x1", "MED-001 x1"});

    ui.click("searchSuffix");
    EXPECT_EQ(ui.text("itemSearch"), "");
    // Indices count from 0, so this waits for a sixth row, which shows that the list is no longer
    // narrowed by the search.
    ui.item("itemRow[5]");
}

TEST_F(ItemViews, ASoldOutCardIgnoresAPressButLeadsToItsAlternatives)
{
    editProfile([](POSProfileData &profile) { profile.hideUnavailableItems = true; });
    open();
    searchFor(naproxen);
    // This press must add nothing. The exact comparison of the cart further down would show a
    // naproxen line if it did.
    ui.click("itemCard");
    ui.click("itemCard/alternatives");
    ui.click("relatedItem[1]/details");
    // Pressing the code copies it, which tells which item the details belong to.
    ui.click("itemCode");
    EXPECT_EQ(machine.desktop.clipboardText, paracetamol);
    ui.click("addToCart");
    waitForLines({"MED-001 x1"});
    // After the add, the details and the alternatives are gone and the list is back.
    ui.item("itemCard");
}

TEST_F(ItemViews, TheAlternativesAreHeadedAsTheCartTablesColumnsAre)
{
    editProfile([](POSProfileData &profile) { profile.hideUnavailableItems = true; });
    open();
    searchFor(naproxen);
    ui.click("itemCard");
    ui.click("itemCard/alternatives");
    ui.item("relatedItem");
    // Asserted, because the loop below looks up exactly these four headings.
    ASSERT_EQ(ui.count("heading"), 4);
    for (int heading = 0; heading < 4; ++heading) {
        const QQuickItem *cell = ui.item(QString("heading[%1]").arg(heading));
        const auto font = cell->property("font").value<QFont>();
        EXPECT_EQ(font.capitalization(), QFont::AllUppercase) << heading;
        EXPECT_TRUE(font.bold()) << heading;
        // The grey of the cart table's column titles.
        EXPECT_EQ(cell->property("color").value<QColor>(), QColor(0x9E9E9E)) << heading;
        EXPECT_EQ(cell->property("horizontalAlignment").toInt(), Qt::AlignHCenter) << heading;
    }
}

TEST_F(ItemViews, OnlyASaleListShowsTheStockDotsAndAlternatives)
{
    // The item is sold out, and therefore short.
    editProfile([](POSProfileData &profile) { profile.hideUnavailableItems = true; });
    for (const auto type : {TransactionType::Sales, TransactionType::Quotation, TransactionType::MaterialRequest}) {
        SCOPED_TRACE(toString(type).toStdString());
        const bool isSale = type == TransactionType::Sales;
        open(type);
        searchFor(naproxen);
        // The face of a card is built after the card.
        ui.item("itemCard/details");
        // has() looks at the moment only, so the wait for the card's details has to come first;
        // otherwise a missing dot might just not have been built yet.
        EXPECT_EQ(ui.has("itemCard/stockDot"), isSale);
        EXPECT_EQ(ui.has("itemCard/shortage"), isSale);
        EXPECT_EQ(ui.has("itemCard/alternatives"), isSale);
        EXPECT_TRUE(ui.has("itemCard/details"));
        // The rows agree with the cards: the same item counts as out of stock only in a sale.
        EXPECT_THAT(column(counter->list.results(), "isOutOfStock"), testing::ElementsAre(isSale ? "true" : "false"));

        ui.click("listView");
        ui.item("itemRow");
        EXPECT_EQ(ui.has("itemRow/availability"), isSale);
        // The next round replaces the session and the counter, so the view that uses them has to
        // go first.
        window.views().closeAll();
        settle();
    }
}

TEST_F(ItemViews, APortraitSheetOfAnItemsOffersIsAsHighAsWhatItShowsUpToFourFifthsOfTheWindow)
{
    ui.turn(Layout::Portrait);
    open();
    searchFor(vitaminC);
    const qreal most = 0.8 * window.window().height();
    // Covers an empty list, a single offer, an error and more offers than fit. Only the last one
    // reaches the height limit.
    const struct
    {
        const char *shown;
        int offers;
        bool isRefused = false;
    } cases[] = {{"listEmpty", 0}, {"offer", 1}, {"listError", 1, true}, {"offer", 12}};
    for (const auto &test : cases) {
        SCOPED_TRACE(std::string(test.shown) + " " + std::to_string(test.offers));
        if (test.isRefused)
            server.refuse("get_offer_by_item", "Busy", "Try again later");
        else
            server.editData("get_offer_by_item", [&](auto &data) {
                auto &offers = data["available_offers"];
                // A copy, not a reference, because the array is cleared in the next step.
                const auto first = offers.at(0);
                offers.clear();
                for (int offer = 0; offer < test.offers; ++offer) {
                    offers.push_back(first);
                    offers.back()["name"] = "OFFER-" + std::to_string(offer);
                }
            });
        // The offers are requested when the sheet opens, so the reply has to be prepared before
        // this press.
        ui.click("itemCard/offers");
        ui.item(test.shown);
        const QQuickItem *card = ui.item("dialogCard");
        const QQuickItem *list = ui.item("itemOffers");
        // Read anew on each call, since the height changes while the content loads.
        const auto natural = [list] { return list->property("naturalHeight").toReal(); };
        const bool fills = test.offers > 1;
        // The sheet may still be growing or loading. It rests when the card has reached the limit
        // or, with little content, when the list has its full natural height.
        ui.waitFor([&] { return fills ? card->height() == most : list->height() == natural(); }, "a sheet at rest");
        // What does not fit scrolls in the list, never the list out of the sheet.
        EXPECT_TRUE(card->boundingRect().contains(list->mapRectToItem(card, list->boundingRect())));
        if (fills)
            EXPECT_LT(list->height(), natural());
        else
            EXPECT_LT(card->height(), most);
        ui.press(Qt::Key_Escape);
        // The next case looks for the same names and would otherwise find the old sheet.
        ui.waitFor([this] { return !ui.has("dialogCard"); }, "the sheet to close");
    }
}

TEST_F(ItemViews, TheStockDialogsOpenForTheItem)
{
    open();
    searchFor(ibuprofen);
    // Escape closes the dialog again, so the next button can be pressed.
    const auto opensDialog = [this](const char *button) {
        ui.click(button);
        ui.item("dialogCard");
        ui.press(Qt::Key_Escape);
    };
    opensDialog("itemCard/stock");
    ui.click("itemCard/details");
    opensDialog("pickingLocation");

    // Ten lines are what the description of a lost sale shows, not what it holds: Enter on the eleventh starts another
    // line, and the field scrolls to it.
    ui.click("lossOfSales");
    ui.click("description");
    QStringList lines;
    // Twelve numbers with Return between them but not after the last give eleven breaks, hence
    // twelve lines.
    for (int line = 1; line <= 12; ++line) {
        lines << QString::number(line);
        ui.type(lines.last());
        if (line < 12)
            ui.press(Qt::Key_Return);
    }
    EXPECT_EQ(ui.controller<LossOfSaleCubit>().description(), lines.join('\n'));
    const QQuickItem *field = ui.item("description/textArea");
    const auto *editor = field->property("editor").value<QQuickItem *>();
    EXPECT_EQ(editor->property("lineCount").toInt(), 12);
    // The field stops growing while the editor inside it holds all lines; the difference is what
    // has to scroll.
    EXPECT_LT(field->implicitHeight(), editor->implicitHeight());
    // The cursor's place is measured within the whole text and contentY is how far it is scrolled,
    // so the cursor is visible when it lies between top and top plus the field's height.
    const QRectF cursor = editor->property("cursorRectangle").toRectF();
    const qreal top = field->property("contentY").toReal();
    EXPECT_GT(top, 0);
    EXPECT_GE(cursor.top(), top);
    EXPECT_LE(cursor.bottom(), top + field->height());
    ui.press(Qt::Key_Escape);

    ui.click("closeDetails");
    ui.item("itemCard");
}

} // namespace
