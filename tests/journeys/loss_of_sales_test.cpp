#include "components/stock/stock_dialogs.h"
#include "sandbox/sample/pharmacy.h"
#include "services/session/pos_session.h"
#include "support/app/pos_journey.h"
#include "support/app/sales_journey.h"
#include "support/window/text_layout.h"

#include <QQuickWindow>

namespace {

QRectF edgesOf(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

using LossOfSales = InVariants<PosJourney>;
IN_BOTH_LAYOUTS(LossOfSales);

TEST_P(LossOfSales, IsRecordedForAChosenCustomerReasonAndItem)
{
    enter(Routes::databaseViewer);
    showLossOfSales(session());
    ui().click("customerBox");
    ui().click("selectorRow[0]");
    ui().click("reason");
    ui().press(Qt::Key_Return);
    ui().fill("lossItemSearch", sandbox::sample::naproxen);
    ui().press(Qt::Key_Return);
    ui().click("lossLine/plus");
    EXPECT_EQ(ui().text("lossTotal"), "57.50 SAR");
    ui().click("submit");
    machine.clock.advance(500ms);
    ui().waitForText(valueOf("loss_of_sale_submitted"));

    ASSERT_EQ(server.shop().lostSales.size(), 1);
    const sandbox::LostSale &lost = server.shop().lostSales.front();
    EXPECT_EQ(lost.reason, "Out of Stock");
    EXPECT_NE(lost.customer, "");
    EXPECT_EQ(lost.items.at(0).quantity, 2);
}

// The customer and the reason form one block, apart from the search, whose hint or cards stand close under it.
TEST_P(LossOfSales, TheFormsPartsStandWithTheGapsThatGroupThem)
{
    enter(Routes::databaseViewer);
    showLossOfSales(session());
    const auto gapBetween = [&](const QString &upper, const QString &lower) {
        return edgesOf(ui().item(lower)).top() - edgesOf(ui().item(upper)).bottom();
    };
    for (const auto &[upper, lower, gap] : {std::tuple{"lossCustomer", "reason", 0},
                                            {"reason", "lossItemSearch", 12},
                                            {"lossItemSearch", "lossHint", 8},
                                            {"lossHint", "description", 12}})
        EXPECT_EQ(gapBetween(upper, lower), gap) << upper << " above " << lower;

    ui().fill("lossItemSearch", sandbox::sample::naproxen);
    ui().press(Qt::Key_Return);
    EXPECT_EQ(gapBetween("lossItemSearch", "lossLine"), 8);
    EXPECT_EQ(gapBetween("lossLine", "description"), 12);
}

// Once the cashier types, the label still says what the search looks through: above the text, inside the outline.
TEST_P(LossOfSales, TheSearchKeepsItsLabelOverTheTypedText)
{
    enter(Routes::databaseViewer);
    showLossOfSales(session());
    ui().fill("lossItemSearch", sandbox::sample::naproxen);
    const QQuickItem *field = ui().item("lossItemSearch");
    const QString label = valueOf("loss_search_items");
    ui().waitForText(label);

    const auto shownLabel = [&]() -> const QQuickItem * {
        for (const QQuickItem *part : field->findChildren<QQuickItem *>())
            if (part->isVisible() && part->opacity() > 0 && part->property("text").toString() == label)
                return part;
        return nullptr;
    };
    const QRectF outline = edgesOf(field);
    // The text is typed on the line below this; a tall script's label may reach a little into it, but stands above it.
    const qreal textTop = outline.top() + field->property("topPadding").toReal();
    // The label rises over a short animation.
    ui().waitFor(
        [&] {
            const QQuickItem *caption = shownLabel();
            return caption && outline.contains(edgesOf(caption)) && edgesOf(caption).center().y() < textTop;
        },
        "the label above the typed text");
}

// It scrolls with the description that it follows, and says something even when the server gave no reason.
TEST_P(LossOfSales, AFailedSubmissionIsToldInRedUnderTheDescription)
{
    enter(Routes::databaseViewer);
    showLossOfSales(session());
    ui().click("reason");
    ui().press(Qt::Key_Return);
    ui().fill("description", "Asked for a cane");
    server.refuse("create_loss_of_sale", "Closed", "");
    ui().click("submit");
    const QQuickItem *failure = ui().item("submitError");
    const QQuickItem *description = ui().item("description");
    // The form makes room for it at its next layout.
    ui().waitFor([&] { return edgesOf(failure).top() >= edgesOf(description).bottom(); },
                 "the failure under the description");

    EXPECT_EQ(ui().text("submitError"), valueOf("error"));
    EXPECT_EQ(failure->property("color").value<QColor>(), QColor("#F31717"));
    EXPECT_TRUE(ui().item("lossForm")->isAncestorOf(failure));
}

// The list is sized by the window rather than by the field, hangs from the field's start edge and stays in the window.
TEST_P(LossOfSales, TheItemSuggestionsAreSizedByTheWindowAndHangFromTheFieldsStart)
{
    enter(Routes::databaseViewer);
    showLossOfSales(session());
    // A single suggestion, which still gets the whole height.
    ui().fill("lossItemSearch", sandbox::sample::naproxen);
    const QQuickItem *field = ui().item("lossItemSearch");
    // The list hangs in the window's overlay, outside the view that the driver searches.
    const QObject *popup = field->findChild<QObject *>("itemSuggestions");
    ASSERT_NE(popup, nullptr);
    ui().waitFor([&] { return popup->property("opened").toBool(); }, "the suggestions");
    const QQuickItem *list = popup->property("contentItem").value<QQuickItem *>()->parentItem();
    const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    const QRectF fieldEdges = field->mapRectToScene(QRectF(0, 0, field->width(), field->height()));
    const int windowWidth = field->window()->width();

    EXPECT_NEAR(shown.width(), (isLandscape() ? 0.4 : 0.85) * windowWidth, 0.5);
    EXPECT_EQ(shown.height(), 200);
    if (GetParam().languageCode == std::string_view("ar"))
        EXPECT_NEAR(shown.right(), fieldEdges.right(), 0.5);
    else
        EXPECT_NEAR(shown.left(), fieldEdges.left(), 0.5);
    EXPECT_GE(shown.left(), 0);
    EXPECT_LE(shown.right(), windowWidth);
}

// Four cards in a row leave each name two lines, of either script.
using LossOfSalesCards = InVariants<SalesJourney>;
IN_VARIANTS(LossOfSalesCards, Variant{Layout::Landscape, "en"}, Variant{Layout::Landscape, "ar"});

TEST_P(LossOfSalesCards, ShowANameOfTwoLinesWhole)
{
    using namespace sandbox::sample;
    enterSales();
    for (const char *itemCode : {paracetamol, ibuprofen, vitaminC, sunscreen})
        scan(itemCode);
    showLossOfSalesConversion(session(), session()->currentTransaction()->cart);
    ui().item("lossLine[3]");
    for (int card = 0; card < 4; ++card) {
        const TextLayout name = layoutOf(ui().item(QString("lossLine[%1]/title").arg(card)));
        EXPECT_EQ(name.lineCount, 2) << card;
        EXPECT_FALSE(name.isTruncated) << card;
    }
    // A single one of each, so that its price reads as its total does, in either language.
    const QString card = "lossLine[0]/";
    EXPECT_THAT(shownOrderOf(ui().text(card + "price")).toStdString(),
                testing::HasSubstr(shownOrderOf(ui().text(card + "total")).toStdString()));
}

// Each card leaves 20 for every gap of its row, and the flow puts them 12 apart both ways.
TEST_P(LossOfSalesCards, FourToARowAreEachAQuarterOfWhatTheGapsLeave)
{
    using namespace sandbox::sample;
    enterSales();
    for (const char *itemCode : {paracetamol, ibuprofen, vitaminC, sunscreen, naproxen})
        scan(itemCode);
    showLossOfSalesConversion(session(), session()->currentTransaction()->cart);
    const QRectF last = edgesOf(ui().item("lossLine[4]"));
    const QRectF lines = edgesOf(ui().item("lossLines"));
    ASSERT_GE(lines.width(), 560);
    const QRectF first = edgesOf(ui().item("lossLine[0]"));
    const QRectF second = edgesOf(ui().item("lossLine[1]"));

    EXPECT_DOUBLE_EQ(first.width(), (lines.width() - 60) / 4);
    EXPECT_DOUBLE_EQ(last.width(), first.width());
    const bool isMirrored = GetParam().languageCode == std::string_view("ar");
    EXPECT_DOUBLE_EQ(isMirrored ? first.left() - second.right() : second.left() - first.right(), 12);
    EXPECT_DOUBLE_EQ(last.top() - first.bottom(), 12);
    EXPECT_DOUBLE_EQ(isMirrored ? last.right() : last.left(), isMirrored ? lines.right() : lines.left());
}

} // namespace
