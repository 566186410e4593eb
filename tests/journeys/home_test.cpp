/*
 * Runs the whole client against a sandbox server and checks the home screen: which features it
 * offers, how a guarded one asks for a code, when changed rights and an account deletion take
 * effect, and what the side menu and the drawer contain. A test changes the cashier's record on
 * the server, then launches, refreshes or reconnects so that the client learns of it. The
 * fixture's helpers wait for a view or a state, which gives the checks after them a settled
 * window.
 */
#include "app/composition.h"
#include "components/drawer/pos_drawer_controller.h"
#include "core/text.h"
#include "screens/home/home_screen_controller.h"
#include "services/session/pos_session.h"
#include "support/app/pos_journey.h"

#include <QDir>
#include <QScopeGuard>

#include <ctime>

using namespace testing;

namespace {

// Holding this request keeps a refresh under way: the new rights reach the user only after it is
// released.
constexpr auto deletionData = "get_user_deletion_master_data";

struct Home : PosJourney
{
    QStringList views() { return app().window.views().viewTypes(); }
    sandbox::User &cashier() { return server.user("cashier"); }

    void refresh()
    {
        auto &home = ui().controller<HomeScreenController>();
        // The window comes to rest only once the refresh has ended, so that it was under way is caught as it starts.
        bool hasStarted = false;
        const QMetaObject::Connection watch =
            QObject::connect(&home, &HomeScreenController::changed, [&] { hasStarted |= home.isRefreshing(); });
        // The lambda writes to a local of this call while the controller lives on, so the
        // connection must end on every way out.
        const auto unwatch = qScopeGuard([&] { QObject::disconnect(watch); });
        ui().press(Qt::Key_F5);
        ui().waitFor([&] { return hasStarted && !home.isRefreshing(); }, "the refresh");
    }

    // The key must stay the one from which enterCode() makes its code.
    void guard(const char *featureId) { cashier().feature(featureId).totp = sandbox::Totp{.key = "guarded"}; }

    void enterCode()
    {
        ui().waitForView("ValidateTOTPDialog");
        // The clock is set before the code is made, since a TOTP code depends on the time.
        // 1'700'000'010 is 56'666'667 times 30, the very start of a step of 30 seconds, so the
        // code cannot run out while it is typed.
        machine.clock.setNow(QDateTime::fromSecsSinceEpoch(1'700'000'010));
        ui().type(app().totp.generateCode("guarded", 30));
    }

    void dismissCode()
    {
        ui().waitForView("ValidateTOTPDialog");
        ui().press(Qt::Key_Escape);
    }

    // Takes whatever second view is neither the code dialog nor the module's home, so callers need
    // not name the page. Coming from the drawer, the page must have replaced ModuleHomeScreen:
    // stacked on top of it, it would make three views and the wait would fail.
    void waitForFeaturePage()
    {
        ui().waitFor(
            [this] {
                return views().size() == 2
                       && !QStringList{"ValidateTOTPDialog", "ModuleHomeScreen"}.contains(views().last());
            },
            "the feature's page");
    }
};

// POSIX counts offsets west of Greenwich as positive, so "-3" means three hours ahead of UTC. Keep
// the result in a variable: the zone lasts only as long as the guard.
[[nodiscard]] auto inRiyadh()
{
    qputenv("TZ", "<+03>-3");
    tzset();
    return qScopeGuard([] {
        qunsetenv("TZ");
        tzset();
    });
}

} // namespace

using HomeEverywhere = InVariants<Home>;
IN_BOTH_LAYOUTS(HomeEverywhere);

TEST_P(HomeEverywhere, ShowsOnlyGrantedFeaturesAndAProtectedOneAsksForACode)
{
    cashier().removeFeature(AppFeatures::returns);
    cashier().removeFeature(AppFeatures::quotation);
    guard(AppFeatures::paymentEntry);
    launchAtTill();
    EXPECT_EQ(ui().count("moduleHeader"), 3);
    EXPECT_TRUE(ui().has(AppFeatures::sales));
    EXPECT_FALSE(ui().has(AppFeatures::returns));

    ui().click(AppFeatures::paymentEntry);
    dismissCode();
    // A dismissed dialog leaves nothing on the stack, and the same feature can be chosen again.
    EXPECT_THAT(views(), ElementsAre("HomeScreen"));
    ui().click(AppFeatures::paymentEntry);
    enterCode();
    waitForFeaturePage();
}

TEST_F(Home, FollowsTheRightsOnAPullAndOnReconnectingAndKeepsThemOffline)
{
    launchSignedIn();
    cashier().removeFeature(AppFeatures::returns);
    // The server now lists this id twice. The user must end up with one entry, under the later
    // title and in the last place.
    cashier().features.push_back({AppFeatures::sales, {"Sales again", ""}});
    ui().drag("homeList", {0, 300});
    ui().waitFor([this] { return !ui().has(AppFeatures::returns); }, "the refresh");
    EXPECT_EQ(app().user()->features().back().title, "Sales again");
    EXPECT_EQ(std::ranges::count(app().user()->features(), AppFeatures::sales, &FeatureOut::id), 1);

    quit();
    server.stop();
    machine.connectivity.setConnected(false);
    launch();
    ui().waitForText(valueOf("check_network"));
    ui().click("moduleHeader");
    ui().waitForView("ModuleHomeScreen");
    EXPECT_TRUE(ui().has(AppFeatures::sales));
    EXPECT_FALSE(ui().has("closeShift"));

    // The right goes while the client is still offline and no key is pressed afterwards, so only
    // the reconnecting can bring the change.
    cashier().removeFeature(AppFeatures::sales);
    server.start();
    machine.connectivity.setConnected(true);
    ui().waitFor([this] { return !ui().has(AppFeatures::sales); }, "the new rights");
}

TEST_F(Home, OpensTheStoredFeaturesWhileTheServerIsSilent)
{
    launchAtTill();
    quit();
    cashier().removeFeature(AppFeatures::returns);
    server.hold(deletionData);
    launch();
    // Once the request is held, the refresh is known to be waiting, and the checks below see the
    // stored features rather than an early answer.
    ui().waitFor([this] { return server.heldCount(deletionData) == 1; }, "the request");
    EXPECT_TRUE(ui().has(AppFeatures::returns));
    EXPECT_FALSE(ui().has("loading"));
    ui().click(AppFeatures::paymentEntry);
    waitForFeaturePage();

    server.release(deletionData);
    ui().waitFor([this] { return !app().user()->hasFeature(AppFeatures::returns); }, "the new rights");
    app().navigator.popToFirst();
    // Finding a feature that stays comes first, as the absence of the other would also hold on a
    // list not yet filled.
    ui().item(AppFeatures::sales);
    EXPECT_FALSE(ui().has(AppFeatures::returns));
}

TEST_F(Home, AsksHourlyForTheDeletionAndSignsOutOnItsUtcDay)
{
    const auto zone = inRiyadh();
    // Already the 6th in Riyadh.
    machine.clock.setNow(QDateTime({2025, 3, 5}, {22, 30}, Qt::UTC).toLocalTime());
    cashier().deletion.willDeleteAt = "2025-03-06 22:30:00";
    launchSignedIn();
    ui().click("sideMenu");
    // The server's time is read as UTC and shown in local time: 22:30 on the 6th plus three hours
    // is 1:30 on the 7th.
    EXPECT_THAT(ui().text("deletion/hint").toStdString(), HasSubstr("Fri, 7 Mar 2025 @ 1:30"));
    ui().click("back");

    // It is now 23:28 UTC, less than an hour after signing in, so even a refresh by hand must not
    // ask.
    machine.clock.setNow(machine.clock.now().addSecs(58 * 60));
    refresh();
    EXPECT_THAT(server.requests(deletionData), IsEmpty());

    // Now 91 minutes have passed since signing in, and the 6th has begun in UTC. The deletion is
    // due only at 22:30, and on the 7th by Riyadh's calendar, so this passes only if the UTC day
    // decides.
    machine.clock.setNow(QDateTime({2025, 3, 6}, {0, 1}, Qt::UTC).toLocalTime());
    ui().press(Qt::Key_F5);
    ui().waitForView("AccountDeletedDialog");
    // Escape must not get past this dialog: "ok" is still there to be clicked.
    ui().press(Qt::Key_Escape);
    ui().click("ok");
    ui().waitForView("LoginScreen");
    EXPECT_EQ(app().application.session(), nullptr);
}

TEST_F(Home, TheSideMenuFitsTheUserAndSignsOut)
{
    cashier().deletion.isAllowed = false;
    launchSignedIn();
    ui().click("sideMenu");
    ui().item("logout");
    EXPECT_FALSE(ui().has("codeGenerator"));
    EXPECT_FALSE(ui().has("deletion"));

    ui().click("moreInfo");
    for (int tap = 0; tap < 7; ++tap) {
        // Checking before each tap shows that six are not enough and that the seventh reveals the
        // directory.
        EXPECT_FALSE(ui().has("dataDirectory"));
        ui().click("version");
    }
    EXPECT_EQ(ui().text("dataDirectory"),
              valueOf("data_directory") + ": "
                  + isolated(QDir::toNativeSeparators(machine.directories.applicationSupport)));
    ui().click("back");

    ui().click("logout");
    ui().waitFor([this] { return views() == QStringList{"LoginScreen"}; }, "the sign-in screen");
    signIn("supervisor");
    ui().item(AppFeatures::sales);
    ui().click("sideMenu");
    EXPECT_EQ(ui().text("deletion"), valueOf("delete_account"));
    ui().click("codeGenerator");
    ui().waitForView("TOTPListScreen");
}

TEST_F(Home, TheDrawerRunsTheScreensActionsAndLeavesItOnlyWithTheRight)
{
    guard(AppFeatures::paymentEntry);
    // The header's lines are looked up in the string tables.
    cashier().fullName = "brand";
    launchAtTill();
    ui().click("moduleHeader");
    std::vector<bool> reloads;
    const auto openDrawer = [&] {
        ui().waitForView("ModuleHomeScreen");
        // The current feature is given in capitals, yet the drawer must still recognise it and
        // leave it out.
        showPosDrawer(ui().controller<Controller>(), session(), app().features,
                      {.currentFeature = QString(AppFeatures::sales).toUpper(),
                       .reloadMasterData = [&](bool isFull) { reloads.push_back(isFull); }});
    };

    openDrawer();
    EXPECT_TRUE(ui().shows(shift.id));
    EXPECT_TRUE(ui().shows(valueOf("brand")));
    for (const char *absent : {AppFeatures::sales, "toggleOnline", "viewDatabase", "closeShift", "addLossOfSales"})
        EXPECT_FALSE(ui().has(absent)) << absent;
    ui().click("reloadMasterData");
    openDrawer();
    ui().item("reloadMasterData")->forceActiveFocus();
    // A plain click asks for a partial reload, and Shift with Return for a full one, hence false
    // and then true.
    ui().press(Qt::SHIFT | Qt::Key_Return);
    EXPECT_THAT(reloads, ElementsAre(false, true));

    openDrawer();
    ui().click(AppFeatures::paymentEntry);
    dismissCode();
    openDrawer();
    ui().click(AppFeatures::paymentEntry);
    enterCode();
    waitForFeaturePage();
}
