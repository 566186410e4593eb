/*
 * Builds a till on a data folder and lets its caller run it in lockstep with a clock that is
 * advanced by hand. The constructor restores the user and tries to open a shift; openShift() can
 * be called again when that failed. press() and settle() return only when no task is running, so
 * that callers can rely on what they read next. Errors while opening a shift are tolerated only if
 * the disk was made to fail, and are thrown on otherwise.
 */
#include "support/fault_till/headless_till.h"

#include "core/dates.h"
#include "core/lists.h"
#include "core/routes.h"
#include "sandbox/sample/pharmacy.h"
#include "screens/shifts/shift_warning_controller.h"
#include "server/shifts/shift_messages.h"
#include "services/master_data/master_data_loader.h"
#include "storage/database_controller.h"
#include "support/base/testing.h"
#include "support/fault_till/failing_disk.h"

namespace {

// Takes the arguments by value, because the coroutine can outlive the call that started it. The
// session has to be set by the time it runs.
Task<bool> downloadMasterData(HeadlessTill *till, MasterDataArguments arguments)
{
    const POSSession &session = *till->session;
    MasterDataLoader loader({.api = till->api,
                             .posClient = session.client(),
                             .fileClient = StreamFileClient(till->calls, session.user()->credentials()),
                             .cacheClient = POSCacheClient(session.dbController()),
                             .deviceId = session.deviceId(),
                             .temporaryDirectory = till->machine.directories.temporary},
                            arguments.posProfileId);
    co_await loader.load(arguments.forceFullReload);
    co_return true;
}

} // namespace

std::unique_ptr<Clock::Alarm> RequestClock::schedule(std::chrono::milliseconds wait, std::function<void()> action)
{
    // A pause of 500 ms ends at the next turn of the event loop, whereas a wait of 2 s or more,
    // such as 30 s, ends only when this clock is advanced.
    return wait < 2s ? m_system.schedule(0ms, std::move(action)) : ManualClock::schedule(wait, std::move(action));
}

HeadlessTill::HeadlessTill(const TillSetup &setup) : dataFolder(QString::fromStdString(setup.dataFolder))
{
    // A till started again after three steps begins three step durations on, in line with the
    // count that the cashier keeps.
    machine.clock.advance(stepDuration * setup.stepsDone);
    machine.connectivity.isReachable = setup.isConnected;
    // A browser for each offline receipt would take most of the day.
    machine.printing.installedBrowser.reset();
    for (const auto &[key, secret] : setup.secrets)
        machine.secrets.values.insert(QString::fromStdString(key), QString::fromStdString(secret));
    // Answers every named page with a download, whatever its name. Arguments of another type make
    // any_cast throw.
    navigator.namedPages = [this](const QString &, const std::any &arguments) {
        return downloadMasterData(this, std::any_cast<MasterDataArguments>(arguments));
    };

    monitor.load();
    resultOf(application.loadLastSession());
    settle();
    // The result is not needed here: without a shift the session stays null, and the cashier tries
    // again.
    openShift();
}

bool HeadlessTill::openShift()
{
    // As often as the faults of one step can make a request fail.
    constexpr int attempts = 5;

    const auto manager = registry.manager();
    const auto enter = [&] {
        session = resultOf(manager->ensureSessionOpened(false)).value_or(nullptr);
        return session != nullptr;
    };
    try {
        // A shift that is already stored is entered without asking the server for a new one.
        if (resultOf(manager->hasOpenShift()))
            return enter();
    } catch (const std::exception &) {
        if (!hasDiskFailed())
            throw;
        return false;
    }

    // As the screen of opening does, but without readying a browser for the receipts.
    std::optional<POSOpenShift> opened;
    // A failed request for the profiles uses up an attempt just as a failed opening does, and each
    // attempt fetches the profiles again.
    for (int attempt = 0; attempt < attempts && !opened; ++attempt) {
        const auto profiles = resultOf(manager->api().callApi(manager->client().getProfiles()));
        const auto *profile = !profiles ? nullptr : firstWhere(profiles->data.profiles, [](const POSProfile &profile) {
            return profile.id == QString::fromStdString(sandbox::sample::mainCounter);
        });
        if (!profile)
            continue;
        // Read once, so that the server and the stored shift get the same time.
        const QDateTime now = machine.clock.now();
        if (const auto reply = resultOf(
                manager->api().callApi(manager->client().openShift(OpenShiftIn::fromDomainModel(*profile, now)))))
            opened = POSOpenShift{
                .id = reply->data.openShiftId, .profile = *profile, .timestamp = DateTimeHelper::toUtcTimeStamp(now)};
    }
    if (!opened)
        return false;
    try {
        // Stored before it is entered, so that a till started later finds it through
        // hasOpenShift().
        resultOf(manager->dbController().getPOSShiftRepository().createShift(manager->userId(), *opened));
        return enter();
    } catch (const std::exception &) {
        if (!hasDiskFailed())
            throw;
        return false;
    }
}

void HeadlessTill::press(RoundedLoadingButtonController &button)
{
    // The button waits before it starts, and shows its mark for a while. The server's warning on closing a shift
    // waits for its own button.
    const auto settleWarned = [this] {
        // Accepting a warning lets the closing go on and may start more tasks, so this repeats
        // until none is left.
        do {
            waitUntil([this] { return runningTaskCount() == 0 || navigator.top<ShiftWarningController>(); },
                      "the running tasks");
            if (const auto warning = navigator.top<ShiftWarningController>())
                warning->accept();
            processEvents();
        } while (runningTaskCount() > 0);
    };
    button.press();
    // The first advance ends the wait before the start and the second the time of the mark, 2,200
    // ms in all. Tasks have to finish in between, or the mark would not be up yet.
    for (const auto wait : {500ms, 1700ms}) {
        machine.clock.advance(wait);
        settleWarned();
    }
}

void HeadlessTill::settle()
{
    // Handling the events can start new tasks, so one wait for zero is not enough.
    do {
        waitUntil([] { return runningTaskCount() == 0; }, "the running tasks");
        processEvents();
    } while (runningTaskCount() > 0);
}
