/*
 * Keeps one online flag up to date from two sources: change notices from the platform and a check
 * that arms its own next round. Both end in setOnline(), which emits the signal only when the
 * value really changes. load() starts both, and the coroutines that use members after a wait first
 * ask a QPointer whether the controller still exists.
 */
#include "services/connection/app_offline_controller.h"

#include "core/logging.h"
#include "platform/connectivity.h"

#include <QPointer>

namespace {

constexpr auto checkInterval = 30s;
constexpr auto probeTimeout = 3s;

const Logger logger = makeLogger("AppOfflineController");

} // namespace

AppOfflineController::AppOfflineController(Connectivity &connectivity, Clock &clock, const DeploymentSettings &settings)
    : m_connectivity(connectivity),
      m_webHost(settings.probeHost),
      m_primary(settings.probePrimary),
      m_secondary(settings.probeSecondary),
      m_nextCheck(clock)
{}

void AppOfflineController::load()
{
    connect(&m_connectivity, &Connectivity::changed, this,
            [this](const QStringList &kinds) { startTask(followChange(kinds)); });
    startTask(startChecking());
}

Task<bool> AppOfflineController::isConnected() const
{
    return m_connectivity.probe(m_secondary, probeTimeout);
}

Task<> AppOfflineController::startChecking()
{
    const QPointer self(this);
    const std::optional<QString> address = co_await m_connectivity.lookUp(m_webHost.host);
    if (!self)
        co_return;
    // If the lookup gives no address, the primary one from the settings stays in use.
    if (address)
        m_primary = {*address, m_webHost.port};
    co_await checkPeriodically();
}

Task<> AppOfflineController::checkPeriodically()
{
    const QPointer self(this);
    const bool isReachable = co_await check();
    if (!self)
        co_return;
    // The optional starts empty, and an empty one differs from either bool, so the first result is
    // logged whichever it is.
    if (std::exchange(m_lastLoggedStatus, isReachable) != isReachable)
        logger.info(QString("Reliability Changed: ") + (isReachable ? "connected" : "disconnected"));
    // Armed only once the check has ended, so a slow probe delays the next round instead of
    // overlapping with it.
    m_nextCheck.startOnce(checkInterval, [this] { startTask(checkPeriodically()); });
    // Also when the result is the same as last time: an outage between two checks has lowered the flag.
    setOnline(isReachable);
}

Task<> AppOfflineController::followChange(QStringList kinds)
{
    logger.info("Connectivity Changed: " + kinds.join(", "));
    if (kinds.contains("none")) {
        setOnline(false);
        co_return;
    }
    const QPointer self(this);
    const bool isReachable = co_await check();
    // A failed probe does not lower the flag here; that is left to the periodic check and to a
    // "none" notice.
    if (self && isReachable)
        setOnline(true);
}

Task<bool> AppOfflineController::check() const
{
    Task<bool> primary = m_connectivity.probe(m_primary, probeTimeout);
    Task<bool> secondary = m_connectivity.probe(m_secondary, probeTimeout);
    // Both results are awaited before they are combined, so the || cannot skip the second. One
    // open address is enough.
    const bool isPrimaryOpen = co_await primary;
    const bool isSecondaryOpen = co_await secondary;
    co_return isPrimaryOpen || isSecondaryOpen;
}

void AppOfflineController::setOnline(bool isOnline)
{
    // Both fields are set before the signal, so slots can read old and new. Setting the same value
    // twice makes them equal: after false, true, true both are true.
    m_wasOnline = std::exchange(m_isOnline, isOnline);
    if (m_isOnline != m_wasOnline)
        emit onlineChanged(isOnline);
}
