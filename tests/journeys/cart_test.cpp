/*
 * Plays whole sales through the screens against a sandbox shop and checks them at three places:
 * the cart's lines, the draft that was sent and the ledger of bookings. The parameterised cases
 * run in both layouts, the plain ones in landscape unless they choose another before entering
 * sales. A case sets up the shop and the till first, enters sales, scans, and only then validates
 * or sells, since the sent lines can be read only after a request.
 */
#include "components/stock/stock_dialogs.h"
#include "core/lists.h"
#include "services/session/pos_session.h"
#include "support/app/sales_journey.h"

#include <QQuickWindow>
#include <QTest>

using namespace testing;
using namespace sandbox::sample;
using sandbox::Booking;

namespace {

struct CartJourney : SalesJourney
{
    // The layout has to be settled before sales are entered; a case for the phone overwrites it as
    // its first step.
    CartJourney() { layout = Layout::Landscape; }

    const POSCart &cart() { return session()->currentTransaction()->cart; }
    // Needs a draft that has been sent, by validating or selling. The line is returned by value,
    // as auto drops the reference, so it outlives the parsed request it is taken from.
    auto lastSentLine() { return server.lastRequest("create_update_validate_draft_invoice").json()["items"].back(); }

    // Such as "MED-001 x2".
    void waitForLines(const QStringList &lines)
    {
        const auto describe = [](const CartLinePtr &line) {
            return QString("%1 x%2").arg(line->id).arg(line->enteredQuantity);
        };
        // Order and number of the lines count as well as their texts, so a line that was added
        // where one should have been replaced keeps this waiting.
        ui().waitFor([&] { return mapTexts(cart().lines(), describe) == lines; }, lines.join(", "));
    }

    // The amount is compared as it is drawn, so 92 has to be given as "92.00". Waiting for idle
    // afterwards keeps the next step from starting while a request is still under way.
    void waitForGrandTotal(const QString &amount)
    {
        ui().waitFor([&] { return ui().text("grandTotal") == amount; }, "a grand total of " + amount);
        waitUntilIdle();
    }
};

using CartEverywhere = InVariants<CartJourney>;
IN_BOTH_LAYOUTS(CartEverywhere);

TEST_P(CartEverywhere, ABoxOfABatchIsSoldWithItsDiscount)
{
    server.shop().items.change(amoxicillin).packs = {{"Box", 12}};
    enterSales();
    scan(amoxicillin);
    ui().click("batch");
    ui().clickText("AMX-B");
    ui().click("ok");
    ui().click("unit");
    ui().clickText("Box");
    ui().fill("discountPercent", "10");
    saveLine();
    sell({});

    const auto sent = lastSentLine();
    EXPECT_EQ(sent.at("uom"), "Box");
    EXPECT_EQ(sent.at("batch_number"), "AMX-B");
    // The box holds 12, and 388.8 is what a discount of 10% leaves of 432, or 12 times 36. A box
    // booked as a single piece, or without its discount, would give another total.
    EXPECT_THAT(server.shop().ledger, ElementsAre(Field(&Booking::total, DoubleEq(388.8))));
}

TEST_P(CartEverywhere, ALineIsSwappedForAnAlternativeAndAVariantIsAdded)
{
    enterSales();
    scan(naproxen);
    // In portrait the swap is offered by the line's editor, which has to be opened first; in
    // landscape the row has a button of its own.
    if (!isLandscape())
        editLine(0);
    ui().click(isLandscape() ? "cartLine[0]/swapLine" : "replaceLine");
    ui().click("relatedItem[0]/replace");
    // One line, not two: the alternative takes the place of the scanned item.
    waitForLines({"MED-002 x1"});

    ui().click("variants");
    ui().click("template/choice");
    ui().press(Qt::Key_Return);
    ui().click("attribute[0]/choice");
    ui().press(Qt::Key_Return);
    ui().click("variant[1]");
    ui().click("save");
    waitForLines({"MED-002 x1", "NAPPY-M-30 x1"});
    sell({});
    // Both lines were sold together, so they make a single booking.
    EXPECT_THAT(server.shop().ledger, SizeIs(1));
}

TEST_P(CartEverywhere, AnOfferAndACouponLowerWhatIsBooked)
{
    enterSales();
    scan(vitaminC);
    scan(vitaminC);
    validate();
    clickAction("showOffers");
    ui().click("offer[0]");
    ui().click("applyOffer");
    waitForGrandTotal("92.00");
    // Only in landscape do the offers stay open after one has been applied.
    if (isLandscape())
        ui().click("closeOffers");

    ui().fill("couponCode", coupon);
    ui().click("applyCoupon");
    // The coupon takes a tenth of what the offer has left: 92.00 less 9.20 is 82.80.
    waitForGrandTotal("82.80");
    startPayment();
    pay();
    submit();
    EXPECT_THAT(server.shop().ledger, ElementsAre(Field(&Booking::total, DoubleEq(82.8))));
}

// The pick slip is a table of the same lines, titled and drawn as the cart table is.
TEST_P(CartEverywhere, ThePickSlipsColumnsAreTitledAndItsCellsDrawnAsTheCartTablesAre)
{
    till.profile = dispensary;
    enterSales();
    scan(paracetamol);
    // Read before the preview opens, because the headings looked up after that are the pick
    // slip's. The cart's cell is kept as a pointer and its font read again below, so the cart has
    // to stay alive beneath the preview.
    const QColor titleColour = ui().property("heading[1]", "color").value<QColor>();
    const QQuickItem *cartCell = ui().item("cartLine[0]/title");
    clickAction("previewPickSlip");
    ui().item("pickSlipLine");

    ASSERT_EQ(ui().count("heading"), 4);
    for (int heading = 0; heading < 4; ++heading) {
        const QQuickItem *cell = ui().item(QString("heading[%1]").arg(heading));
        const auto font = cell->property("font").value<QFont>();
        EXPECT_EQ(font.capitalization(), QFont::AllUppercase) << heading;
        EXPECT_TRUE(font.bold()) << heading;
        EXPECT_EQ(cell->property("color").value<QColor>(), titleColour) << heading;
        EXPECT_EQ(cell->property("horizontalAlignment").toInt(), Qt::AlignHCenter) << heading;
    }

    // The code, the name and the location in up to three lines, the quantity in one, each between 7 and 10 points.
    const int inset = hasLandscapeWindow() ? 6 : 15;
    ASSERT_EQ(ui().count("pickSlipLine[0]/pickSlipCell"), 4);
    // The first element names the pair type, from which the bare braces after it are built. Each
    // pair is a column and the number of lines its text may take.
    for (const auto [column, lines] : {std::pair{0, 3}, {1, 3}, {2, 1}, {3, 3}}) {
        const QQuickItem *cell = ui().item(QString("pickSlipLine[0]/pickSlipCell[%1]").arg(column));
        const auto font = cell->property("font").value<QFont>();
        EXPECT_EQ(cell->property("maximumLineCount").toInt(), lines) << column;
        EXPECT_EQ(font.bold(), false) << column;
        EXPECT_EQ(font.pointSizeF(), cartCell->property("font").value<QFont>().pointSizeF()) << column;
        EXPECT_EQ(cell->property("fontSizeMode").toInt(), cartCell->property("fontSizeMode").toInt()) << column;
        EXPECT_EQ(cell->property("horizontalAlignment").toInt(), Qt::AlignHCenter) << column;
        EXPECT_EQ(cell->property("topPadding").toReal(), inset) << column;
    }
}

// Hairlines part the lines, the one under the pointer turns light grey, and an empty cart shows its picture.
TEST_P(CartEverywhere, ThePickSlipsLinesArePartedAndMarkedAndItsEmptyStatePictured)
{
    till.profile = dispensary;
    enterSales();
    POSCart &cart = session()->currentTransaction()->cart;
    // With nothing scanned the preview is opened by its function rather than from the sale's
    // actions. The task is started without being awaited, as the dialog stays open until Escape
    // closes it below.
    startTask(discardResult(showPickSlipPreview(session()->navigator(), cart)));
    const QQuickItem *picture = ui().item("emptyPicture");
    EXPECT_EQ(picture->width(), 200);
    EXPECT_EQ(picture->height(), hasLandscapeWindow() ? 200 : 150);
    EXPECT_TRUE(ui().shows(valueOf("no_items")));
    ui().press(Qt::Key_Escape);

    scan(paracetamol);
    scan(ibuprofen);
    clickAction("previewPickSlip");
    const QQuickItem *second = ui().item("pickSlipLine[1]");
    // Two lines have one hairline between them, and none follows the last.
    EXPECT_EQ(ui().count("pickSlipDivider"), 1);
    // The named item only holds the hairline; what is drawn is its first child. Both rectangles
    // are mapped to the scene because the items have different parents and their own coordinates
    // could not be compared.
    const QQuickItem *divider = ui().item("pickSlipDivider")->childItems().front();
    const QRectF drawn = divider->mapRectToScene(QRectF(0, 0, divider->width(), divider->height()));
    const QRectF line = second->mapRectToScene(QRectF(0, 0, second->width(), second->height()));
    EXPECT_EQ(drawn.top(), line.top());
    EXPECT_EQ(drawn.height(), 1);
    EXPECT_EQ(drawn.left(), line.left() + 15);
    EXPECT_EQ(drawn.right(), line.right() - 15);

    // Beside the first cell's text, where only the row's own colour shows.
    QQuickWindow *window = second->window();
    const QQuickItem *first = ui().item("pickSlipLine[0]");
    // Two units from the row's left edge, at half its height.
    const QPoint inRow = first->mapToScene(QPointF(2, first->height() / 2)).toPoint();
    QTest::mouseMove(window, inRow);
    ui().waitFor([&] { return first->property("hovered").toBool(); }, "the pointer over the line");
    // The grabbed picture is measured in device pixels and the point in logical ones, so the point
    // is scaled: at a ratio of 2, (10, 40) is read at (20, 80). The colour is polled, since the
    // row may be repainted later than it reports the pointer.
    ui().waitFor(
        [&] { return window->grabWindow().pixelColor(inRow * window->devicePixelRatio()) == QColor("#EDECEC"); },
        "the line in light grey");
}

TEST_F(CartJourney, WithoutTheSupervisorNeitherAddNorPlusNorTheEditorPassesTheMaximum)
{
    enterSales();
    findItem(codeine, codeine);
    scan(codeine);
    scan(codeine);
    // Each way of adding a third piece has to end in the supervisor's dialog. Leaving it by Escape
    // is the refusal, after which the message shows and the line still holds the two that were
    // scanned.
    const auto refuse = [this] {
        ui().waitForView("ValidateTOTPDialog");
        ui().press(Qt::Key_Escape);
        ui().waitForText(valueOf("Exceeded maximum allowed quantity"));
        machine.clock.advance(10s);
        waitForLines({"MED-004 x2"});
    };

    ui().click("itemCard");
    refuse();
    ui().click("cartLine/plus");
    refuse();
    editLine(0);
    ui().fill("lineQuantity", "3");
    ui().click("saveLine");
    refuse();
    // The refused editor keeps what was typed, although the line itself stays at 2.
    EXPECT_EQ(ui().text("lineQuantity"), "3");
}

TEST_F(CartJourney, ALocationPickedOnARowReachesTheServer)
{
    till.profile = dispensary;
    enterSales();
    scan(paracetamol);
    ui().click("cartLine/pickingLocation");
    ui().click("location[0]");
    ui().press(Qt::Key_Escape);
    // Copied before validating, so that what was picked, and not what the answer may have made of
    // it, is compared with the request and the row.
    const TitledItem location = cart().lines().front()->pickingLocation.value();
    validate();

    // The id is looked for in the whole line as text, whichever field carries it.
    EXPECT_THAT(lastSentLine().dump(), HasSubstr(location.id.toStdString()));
    EXPECT_EQ(ui().text("cartLine/pickingLocation"), location.title);
}

TEST_F(CartJourney, TheLandscapeListShowsFiveWholeRowsAndThePanelScrollsToTheTotals)
{
    enterSales();
    scan(paracetamol);
    scan(ibuprofen);
    const QQuickItem *list = ui().item("cartList");
    const qreal row = ui().item("cartLine[0]")->height();
    ui().waitFor([&] { return list->height() == 2 * row; }, "a list as high as its two rows");

    // Four more make six lines, one more than the list may show at once.
    for (const char *code : {metformin, faceMask, pressureCheck, toothpaste})
        scan(code);
    ui().waitFor([&] { return list->height() == 5 * row; }, "five whole rows");
    // 35% of a window 768 high is 268.8, or about 53.8 for each of five rows; a fifth of a row is
    // allowed for rounding.
    EXPECT_NEAR(list->height(), 0.35 * 768, row / 5);
    ui().click("grandTotal");
    EXPECT_GT(ui().property("cartPanel", "contentY").toReal(), 0);

    // A row is a fifth of 35% of the window however low it is, and a code and a name of two lines still fit in it.
    for (const int height : {600, 560}) {
        // A height of 600 gives a list of 210 with rows of 42, and 560 gives 196 with rows of
        // 39.2.
        SCOPED_TRACE(height);
        ui().resize({1366, height});
        ui().waitFor([&] { return std::abs(list->height() - 0.35 * height) < 0.01; }, "five rows in 35% of the window");
        EXPECT_NEAR(ui().item("cartLine[0]")->height(), 0.35 * height / 5, 0.01);
        ui().waitFor(
            [&] {
                // A list view may move the origin of its content, so the scrolled distance is
                // measured from there. It has to be a multiple of the row height: with rows of 42
                // a distance of 84 passes, while 90 is 6 off and goes on waiting.
                const qreal top = list->property("contentY").toReal() - list->property("originY").toReal();
                const qreal rowHeight = 0.35 * height / 5;
                return std::abs(top - std::round(top / rowHeight) * rowHeight) < 0.01;
            },
            "the list to begin with a whole row");
        for (const char *cell : {"cartLine[0]/itemCode", "cartLine[0]/title", "cartLine[4]/title"}) {
            const QQuickItem *text = ui().item(cell);
            EXPECT_FALSE(text->property("truncated").toBool()) << cell;
            EXPECT_LE(text->property("contentHeight").toReal(), text->height()) << cell;
        }
    }
}

TEST_F(CartJourney, ThePhoneSheetOpensAtItsTopWhileTheMissingBatchHasTheKeyboard)
{
    // Replaces the landscape of the constructor, and so has to come before sales are entered.
    layout = Layout::Portrait;
    enterSales();
    scan(amoxicillin);
    ui().waitFor([this] { return ui().focusedName() == "batch"; }, "the batch to have the keyboard");
    const QQuickItem *sheet = ui().item("lineEditor");
    // Giving the keyboard to a field further down must not scroll the sheet away from its top.
    EXPECT_EQ(sheet->property("contentY").toReal(), 0);
    for (const char *name : {"linePicture", "lineName"}) {
        const QQuickItem *item = ui().item(name);
        // Mapped into the sheet's own rectangle, which is the part in view, so a picture or name
        // that is scrolled out or cut off at an edge fails.
        EXPECT_TRUE(sheet->boundingRect().contains(item->mapRectToItem(sheet, item->boundingRect()))) << name;
    }
}

} // namespace
