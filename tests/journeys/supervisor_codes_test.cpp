/*
 * Checks the approval by code that guards reprinting, from both ends: the supervisor's screen that
 * shows codes and the cashier's dialog that accepts them. checkReprint starts the check as a task,
 * which stays pending while the dialog is open; a test then types or leaves, and reads the verdict
 * with resultOf. Codes change with the machine's clock, so the tests place it at the start of a
 * period before they read or type one.
 */
#include "app/composition.h"
#include "support/app/journey.h"

namespace {

struct SupervisorCodes : Journey
{
    Task<bool> checkReprint() { return app().rights.checkTOTPFeature(AppFeatures::multiplePrinting); }

    // The start of one, so that the test has all of it.
    void beginPeriod(int period) { machine.clock.setNow(QDateTime::fromSecsSinceEpoch(1'700'000'010 + 30 * period)); }

    // Pass the code seen last, or an empty string to take the first one that appears.
    QString nextReprintCode(const QString &before)
    {
        const auto shown = [this] { return ui().text("codeCard[1]/currentCode"); };
        ui().waitFor([&] { return shown() != before; }, "the next code");
        return shown();
    }
};

} // namespace

using SupervisorCodesEverywhere = InVariants<SupervisorCodes>;
IN_BOTH_LAYOUTS(SupervisorCodesEverywhere);

TEST_P(SupervisorCodesEverywhere, TheCardsCodePassesACashiersDialogOfflineButTheLastPeriodsDoesNot)
{
    launchSignedIn("supervisor");
    EXPECT_TRUE(resultOf(checkReprint()));
    // 1'700'000'010 is a multiple of 30, so period 0 starts exactly on a boundary and period 1
    // follows 30 seconds later.
    beginPeriod(0);
    open(Routes::totp);
    const QString expired = nextReprintCode("");
    EXPECT_EQ(ui().count("codeCard"), 2);
    beginPeriod(1);
    const QString current = nextReprintCode(expired);
    quit();

    launchSignedIn("cashier");
    server.stop();
    machine.connectivity.setConnected(false);
    auto check = checkReprint();
    ui().waitForView("ValidateTOTPDialog");
    // Returns to the period in which the current code was shown, however long the launch and the
    // dialog took.
    beginPeriod(1);
    ui().type(expired);
    ui().waitForText(valueOf("invalid_otp"));
    // The field drops the letter and the dash and keeps five digits, which also shows that the
    // refused code was cleared. The check stays open until the sixth digit, which completes it
    // without a button.
    ui().type("x" + current.left(5) + "-");
    EXPECT_EQ(ui().text("supervisorCode"), current.left(5));
    EXPECT_FALSE(check.isReady());
    beginPeriod(1);
    ui().type(current.right(1));
    EXPECT_TRUE(resultOf(std::move(check)));
}

TEST_F(SupervisorCodes, LeavingTheDialogRefuses)
{
    launchSignedIn();
    auto closed = checkReprint();
    ui().click("closeDialog");
    EXPECT_FALSE(resultOf(std::move(closed)));

    auto escaped = checkReprint();
    ui().waitForView("ValidateTOTPDialog");
    ui().press(Qt::Key_Escape);
    EXPECT_FALSE(resultOf(std::move(escaped)));

    open(Routes::totp);
    ui().waitForText(valueOf("no_codes_to_generate"));
}

TEST_F(SupervisorCodes, ARightThatCannotBeCheckedIsRefused)
{
    launchSignedIn();
    // Gives the user a feature list with one entry carrying these settings, then starts the check.
    // The dialog, if there is one, is left to the caller.
    const auto checkWith = [this](std::optional<TotpOut> settings) {
        resultOf(app().user()->updateFeatures({{AppFeatures::multiplePrinting, "Reprint", std::move(settings)}}));
        return checkReprint();
    };
    EXPECT_TRUE(resultOf(checkWith(std::nullopt)));
    EXPECT_TRUE(resultOf(checkWith(TotpOut())));
    // This feature is not in the list that checkWith supplied, and it is refused outright.
    EXPECT_FALSE(resultOf(app().rights.checkTOTPFeature(AppFeatures::sales)));

    // A missing or empty key is incomplete, and so is a period that is missing, zero or negative.
    // The last entry leaves the third value unset and still counts as incomplete, unlike the
    // wholly empty TotpOut above, which grants the right.
    for (const TotpOut &incomplete : std::vector<TotpOut>{
             {{}, 30, true}, {"", 30, true}, {"key", {}, true}, {"key", 0, true}, {"key", -30, true}, {"key", 0, {}}}) {
        auto check = checkWith(incomplete);
        ui().waitForText(valueOf("totp_settings_incomplete"));
        ui().press(Qt::Key_Escape);
        EXPECT_FALSE(resultOf(std::move(check)));
    }

    // With the third value false the check ends without a dialog, yet the codes page still reports
    // the unusable period.
    resultOf(checkWith(TotpOut{"key", 0, false}));
    open(Routes::totp);
    EXPECT_EQ(ui().text("currentCode"), valueOf("totp_settings_incomplete"));
}

TEST_F(SupervisorCodes, WithoutThePrefixBothSidesSaySo)
{
    // Cleared before the first launch and left so across quit(), so the supervisor's page and the
    // cashier's dialog both start without it.
    machine.settings.totpPrefix.clear();
    launchSignedIn("supervisor");
    open(Routes::totp);
    ui().waitForText(valueOf("totp_prefix_missing"));
    quit();

    launchSignedIn("cashier");
    auto check = checkReprint();
    ui().waitForText(valueOf("totp_prefix_missing"));
    ui().press(Qt::Key_Escape);
    EXPECT_FALSE(resultOf(std::move(check)));
}
