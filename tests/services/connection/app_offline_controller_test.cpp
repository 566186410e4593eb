/*
 * Checks when the connectivity monitor goes offline and online again, with a manual clock and a
 * fake network. Time passes only when a test advances it, and each check is left to finish before
 * its outcome is read. The fixture collects the reported changes, so a repeated report of the same
 * state would show.
 */
#include "services/connection/app_offline_controller.h"

#include "support/base/testing.h"
#include "support/platform/fake_platform.h"

using testing::ElementsAre;

namespace {

struct ConnectivityMonitor : testing::Test
{
    ConnectivityMonitor()
    {
        QObject::connect(&monitor, &AppOfflineController::onlineChanged, [this](bool isOnline) {
            // While the signal is handled, wasOnline must still give the state before the change.
            EXPECT_NE(monitor.wasOnline(), isOnline);
            changes.push_back(isOnline);
        });
    }

    void settle()
    {
        waitUntil([] { return runningTaskCount() == 0; });
    }

    void passInterval()
    {
        // Advancing the clock only starts the check; its probes finish in settle.
        clock.advance(30s);
        settle();
    }

    ManualClock clock;
    FakeConnectivity connectivity;
    AppOfflineController monitor{
        connectivity, clock, {.probeHost{"web", 8000}, .probePrimary{"a"}, .probeSecondary{"b"}}};
    std::vector<bool> changes;
};

TEST_F(ConnectivityMonitor, StartsOnlineAndFollowsThePeriodicChecks)
{
    connectivity.isReachable = false;
    monitor.load();
    EXPECT_TRUE(monitor.isOnline());
    settle();
    EXPECT_THAT(connectivity.probes, ElementsAre(ProbeAddress{"192.0.2.1", 8000}, ProbeAddress{"b"}));

    passInterval();
    connectivity.isReachable = true;
    passInterval();
    // Four checks have run, two without and two with a connection, but only the two changes are
    // reported.
    passInterval();
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(ConnectivityMonitor, ProbesTheFixedResolverWhenTheLookUpFails)
{
    connectivity.lookUpAnswer.reset();
    monitor.load();
    settle();
    EXPECT_THAT(connectivity.probes, ElementsAre(ProbeAddress{"a"}, ProbeAddress{"b"}));
}

TEST_F(ConnectivityMonitor, RecoversFromAnOutageBetweenTwoChecks)
{
    monitor.load();
    settle();
    connectivity.setConnected(false);
    // Nothing is awaited before this: a lost connection counts at once, while a return needs a
    // successful probe.
    EXPECT_FALSE(monitor.isOnline());

    // The cable is back before the internet is.
    emit connectivity.changed({"ethernet"});
    settle();
    EXPECT_FALSE(monitor.isOnline());

    connectivity.isReachable = true;
    passInterval();
    EXPECT_THAT(changes, ElementsAre(false, true));
}

} // namespace
