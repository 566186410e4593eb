#include "support/fault_till/headless_till.h"

#include "core/routes.h"
#include "services/master_data/master_data_loader.h"
#include "support/base/testing.h"

namespace {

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
    return wait < 2s ? m_system.schedule(0ms, std::move(action)) : ManualClock::schedule(wait, std::move(action));
}

HeadlessTill::HeadlessTill(const TillSetup &setup) : dataFolder(QString::fromStdString(setup.dataFolder))
{
    machine.clock.advance(stepDuration * setup.stepsDone);
    machine.connectivity.isReachable = setup.isConnected;
    // A browser for each offline receipt would take most of the day.
    machine.printing.installedBrowser.reset();
    for (const auto &[key, secret] : setup.secrets)
        machine.secrets.values.insert(QString::fromStdString(key), QString::fromStdString(secret));
    navigator.namedPages = [this](const QString &, const std::any &arguments) {
        return downloadMasterData(this, std::any_cast<MasterDataArguments>(arguments));
    };

    monitor.load();
    resultOf(application.loadLastSession());
    settle();
    session = resultOf(registry.manager()->ensureSessionOpened(false)).value();
}

void HeadlessTill::settle()
{
    do {
        waitUntil([] { return runningTaskCount() == 0; }, "the running tasks");
        processEvents();
    } while (runningTaskCount() > 0);
}
