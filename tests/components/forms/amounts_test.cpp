/*
 * Checks how typed amounts become values, errors and remaining sums, partly on the fields
 * themselves and partly through the entry and checkout views. The page owes a total of 100 and
 * starts with Cash selected. An edit travels from the paid field to the page's payment methods and
 * comes back as a fresh display, so the tests can look at either end.
 */
#include "forms_fixture.h"

#include "components/forms/amounts/currency_config.h"
#include "core/localizations.h"

#include <QQuickWindow>
#include <QTest>

using Amounts = FormsFixture;

TEST_F(Amounts, TypingReplacesTheAmountAndOnlyEnterReformatsIt)
{
    page->amount.setValue(3);
    views.push({"SampleEntry", page});
    EXPECT_EQ(ui.text("amount"), "3.00");

    ui.click("amount");
    ui.type("12.5");
    EXPECT_EQ(ui.text("amount"), "12.5");
    EXPECT_EQ(page->amount.value(), 12.5);
    ui.press(Qt::Key_Return);
    EXPECT_EQ(ui.text("amount"), "12.50");

    ui.fill("amount", "-5");
    EXPECT_EQ(errorOf("amount"), valueOf("invalid_amount"));
}

TEST_F(Amounts, ATextThatIsNoFiniteNumberGivesTheNullValue)
{
    // As negatives are allowed here, 0 or -1 could be a real entry; minus infinity can't be typed
    // as a valid amount.
    const double none = -std::numeric_limits<double>::infinity();
    AmountField field(nullptr, {.allowNegative = true, .nullValue = none, .validationMessage = "Count the drawer"});
    EXPECT_EQ(field.errorText(), "");
    // 1e999 looks like a number but is beyond the range of a double. The text stays as typed while
    // the value falls back to the null value.
    for (const QString text : {"", "abc", "1,5", "nan", "inf", "1e999"}) {
        field.edit(text);
        field.submit();
        EXPECT_EQ(field.value(), none) << text.toStdString();
        EXPECT_EQ(field.text(), text);
        EXPECT_EQ(field.errorText(), "Count the drawer");
    }
    field.edit(" -5 ");
    EXPECT_EQ(field.value(), -5);
    EXPECT_TRUE(field.isValid());
}

TEST_F(Amounts, ACurrencyWithASymbolIsNotAlsoNamed)
{
    EXPECT_EQ(CurrencyConfig::textOf(12.5, "EGP", "Pound"), "12.50 Pound");
    // NaN stands for no amount and leaves just the name.
    EXPECT_EQ(CurrencyConfig::textOf(qQNaN(), "EGP", "Pound"), "Pound");
    EXPECT_EQ(CurrencyConfig::textOf(12.5, "SAR", "Riyal"), "12.50");
}

TEST_F(Amounts, ThePaidAmountIsCheckedAgainstWhatRemains)
{
    // Remaining is cash plus card less the total of 100: 50 + 30 gives -20.00, and 120 alone gives
    // 20.00. 99.996 is short by 0.004, which rounds to 0.00 and passes. A cash amount of 0 is
    // refused even though the card covers the total. 1.2.3 is no number and counts as nothing
    // paid. In the last case 0.1 + 0.7 is a hair below 0.8 as a double, so the maximum must be
    // compared with some tolerance.
    const struct
    {
        QString typed;
        double onCard;
        bool allowShortPayment;
        std::optional<double> maximum;
        QString remaining;
        QString errorKey;
    } cases[] = {{"50", 30, false, {}, "-20.00", "short_amount"},
                 {"50", 30, true, {}, "-20.00", ""},
                 {"120", 0, false, {}, "20.00", ""},
                 {"99.996", 0, false, {}, "0.00", ""},
                 {"0", 100, false, {}, "0.00", "invalid_amount"},
                 {"1.2.3", 0, true, {}, "-100.00", "invalid_amount"},
                 {"40.01", 0, true, 40, "-59.99", "invalid_amount"},
                 {"0.8", 0, true, 0.1 + 0.7, "-99.20", ""}};
    for (const auto &each : cases) {
        SCOPED_TRACE(each.typed.toStdString());
        page->method("Credit Card").amount = each.onCard;
        page->payments.allowShortPayment = each.allowShortPayment;
        page->payments.maxAllowedAmount = each.maximum;
        page->paid.edit(each.typed);
        EXPECT_EQ(page->paid.paidText(), each.typed);
        EXPECT_EQ(page->paid.remainingText(), each.remaining);
        EXPECT_EQ(page->paid.errorText(), valueOf(each.errorKey));
    }
}

TEST_F(Amounts, ASplitPaymentSurvivesTurningAndClosingTheView)
{
    ui.turn(Layout::Landscape);
    views.push({"SampleCheckout", page});
    ui.waitFor([&] { return ui.focusedName() == "amountPaid"; }, "the focus");
    ui.type("9");
    ui.click("amountPaid");
    processEvents();
    // Replaces the 9 and loses its x, so cash becomes 30. The card then starts at 0.00 without an
    // error, as nobody has typed there yet.
    ui.type("3x0");
    ui.click("paymentMethod[1]");
    ui.waitForText("30.00 SAR");
    EXPECT_EQ(ui.text("amountPaid"), "0.00");
    EXPECT_EQ(errorOf("amountPaid"), "");

    emit page->paid.focusRequested();
    // 30 in cash and 70 by card make up the 100. The unfinished "70." must outlive the turn
    // without being reformatted.
    ui.type("70.");
    ui.turn(Layout::Portrait);
    EXPECT_EQ(ui.text("amountPaid"), "70.");
    EXPECT_EQ(ui.text("remaining"), "0.00");

    // Unlike typing, an amount set by the owner is shown formatted at once.
    page->method("Credit Card").amount = 75;
    page->showPayments();
    EXPECT_EQ(ui.text("amountPaid"), "75.00");

    views.closeAll();
    processEvents();
    // Closing the view must not write its texts back over the amounts.
    EXPECT_THAT(mapL(page->payments.methods, &POSPaymentMethod::amount), testing::ElementsAre(30, 75, 0, 0));
}

TEST_F(Amounts, ADoubleTapSelectsTheTileAndCountsInLandscapeOnly)
{
    views.push({"SampleCheckout", page});
    // Portrait comes first on purpose: action is not reset between the rounds, so a double tap
    // counted in landscape would still be there for the portrait check.
    for (const Layout layout : {Layout::Portrait, Layout::Landscape}) {
        ui.turn(layout);
        ui.click("paymentMethod[0]");
        const QQuickItem *tile = ui.item("paymentMethod[1]");
        QTest::mouseDClick(tile->window(), Qt::LeftButton, {}, tile->mapToScene({20, 20}).toPoint());
        EXPECT_EQ(page->payments.selected.id, "Credit Card");
        EXPECT_EQ(page->action, layout == Layout::Landscape ? "double tap" : "");
    }
}
