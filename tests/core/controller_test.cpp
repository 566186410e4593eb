/*
 * Checks how long controllers live and what closing them stops, together with the request, timer
 * and state helpers built around them. A Screen owns a Panel, so the tests can start work in the
 * inner controller and close or release the outer one. Deferred replies and a manual clock let a
 * test decide when a task goes on; the system clock test alone runs in real time.
 */
#include "core/controller.h"
#include "core/event_bus.h"
#include "core/state_controller.h"
#include "support/base/captured_log.h"
#include "support/base/manual_clock.h"
#include "support/base/testing.h"

namespace {

struct Panel : Controller
{
    using Controller::Controller;

    // Raised and lowered by submit(), and so a visible sign of whether the task is still running.
    Observed<bool> isBusy{this};

    // Takes the reply by value so that the coroutine keeps its own handle. The mark is a bare
    // pointer and must outlive the task.
    Task<> submit(Deferred<int> reply, int *mark)
    {
        // Lowers the flag when the scope ends, by return or by exception, so a refused reply
        // cannot leave the panel busy.
        const LoaderScope busy(isBusy);
        *mark = co_await reply;
        if (*mark < 0)
            throw std::runtime_error("refused");
    }
};

struct Screen : Controller
{
    Panel panel{this};
};

struct Ping
{};

} // namespace

TEST(Controller, AClosedScreenLivesUntilItsTasksEnd)
{
    auto screen = makeController<Screen>();
    // Does not own the screen and turns null when it is destroyed, which shows the moment of its
    // end.
    const QPointer watch(screen.get());
    const Deferred<int> reply;
    int mark = 0;
    screen->panel.start(screen->panel.submit(reply, &mark));

    screen->close();
    // Gives up the test's own reference. The task was started on the inner panel, yet it has to
    // keep the whole screen alive, because the panel is a member of it.
    screen.reset();
    processEvents();
    ASSERT_TRUE(watch);
    EXPECT_TRUE(watch->panel.isBusy);

    reply.resolve(7);
    processEvents();
    EXPECT_EQ(mark, 7);
    EXPECT_FALSE(watch);
    EXPECT_EQ(runningTaskCount(), 0);
}

TEST(Controller, AnEscapingExceptionIsLoggedShownAndLowersTheBusyFlag)
{
    const CapturedLog log;
    QString shown;
    setTaskFailureHandler([&](const std::exception &exception) { shown = exception.what(); });
    const auto panel = makeController<Panel>();
    const Deferred<int> reply;
    int mark = 0;

    panel->start(panel->submit(reply, &mark));
    // A negative reply makes submit() throw after its await, with no caller left to catch it.
    reply.resolve(-1);

    EXPECT_EQ(shown, "refused");
    EXPECT_THAT(log.text(), ContainsText("refused"));
    EXPECT_FALSE(panel->isBusy);
}

TEST(Controller, ClosingStopsTheTimersAndEventsOfEverythingInside)
{
    ManualClock clock;
    EventBus bus;
    const auto screen = makeController<Screen>();
    // Timer and subscription belong to the inner panel, while the outer screen is what gets
    // closed.
    ControllerTimer timer(&screen->panel, clock);
    int ticks = 0;
    int pings = 0;
    timer.startPeriodic(10s, [&] { ++ticks; });
    bus.on<Ping>(&screen->panel, [&](const Ping &) { ++pings; });

    // A 10 s period fires at 10 s and 20 s, hence two ticks in 25 s.
    clock.advance(25s);
    bus.fire(Ping{});
    screen->close();
    // Starting a timer whose owner is closed has no effect: the count stays at two after another
    // 25 s.
    timer.startOnce(1s, [&] { ++ticks; });
    clock.advance(25s);
    bus.fire(Ping{});

    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(pings, 1);
}

TEST(LatestRequest, OnlyTheNewestIsCurrent)
{
    LatestRequest requests;
    const auto first = requests.begin();
    const auto second = requests.begin();
    EXPECT_TRUE(first.isSuperseded());
    EXPECT_FALSE(second.isSuperseded());
    // Leaves no request current, so a late answer to the newest one is dropped as well.
    requests.cancel();
    EXPECT_TRUE(second.isSuperseded());
}

TEST(SystemClock, ATimerMayBeRestartedAndStoppedFromItsOwnAction)
{
    SystemClock clock;
    Timer timer(clock);
    int ticks = 0;
    timer.startPeriodic(0ms, [&] {
        if (++ticks == 3)
            timer.stop();
    });
    waitUntil([&] { return !timer.isActive(); });
    // Gives a tick that was still queued after the stop the chance to show itself in the count.
    resultOf(clock.delay(0ms));
    EXPECT_EQ(ticks, 3);
}

namespace {

struct InitialState
{
    // Appears in the transition log and in the message of a failed state check, so the expected
    // texts below depend on it.
    static constexpr auto name = "InitialState";
};

struct LoadedState
{
    static constexpr auto name = "LoadedState";
};

} // namespace

TEST(StateController, LogsTransitionsAndRefusesTheWrongState)
{
    const CapturedLog log;
    // Begins in the first state listed, as the message expected below shows.
    StateController<InitialState, LoadedState> states(makeLogger("Sale"), [] {});

    EXPECT_THAT([&] { states.ensureState<LoadedState>(); },
                testing::ThrowsMessage<UnexpectedStateError>(
                    testing::StrEq("Unexpected state. Expected LoadedState but got InitialState")));
    states.setState(LoadedState{});
    EXPECT_NO_THROW(states.ensureState<LoadedState>());
    EXPECT_THAT(log.text(), ContainsText("INFO Sale State transition: InitialState -> LoadedState"));
}
