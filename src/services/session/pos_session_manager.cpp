#include "services/session/pos_session_manager.h"

#include "core/localizations.h"
#include "core/logging.h"
#include "core/routes.h"
#include "printing/printer_service.h"
#include "services/session/pos_session.h"

#include <QScopeGuard>

Task<bool> POSSessionManager::hasOpenShift() const
{
    return dbController().getPOSShiftRepository().hasOpenShift(userId());
}

Task<> POSSessionManager::navigateWithPosShift(QString route)
{
    if (m_isEntering)
        co_return;
    const auto self = shared_from_this();
    if (const auto session = co_await enter())
        co_await navigator().pushNamed(route, session);
}

Task<std::shared_ptr<POSSession>> POSSessionManager::enter()
{
    m_isEntering = true;
    const auto entered = qScopeGuard([this] { m_isEntering = false; });

    const bool needsShift = !co_await hasOpenShift();
    if (needsShift && !co_await navigator().pushNamed(Routes::openShift))
        co_return std::shared_ptr<POSSession>();
    // The opening of a shift starts the browser for its receipts. A shift that was left open when the program last
    // ended has it started here, ahead of its first receipt, with the browser that its opening set up: nothing is
    // downloaded or asked, and a receipt still starts it if it cannot be started now.
    if (!needsShift && !m_currentSession)
        m_printer.startBrowser();

    const auto session = co_await ensureSessionOpened(needsShift);
    // The server may have signed the user out during the download. Nothing opens above the sign-in screen.
    if (!isSignedIn())
        co_return std::shared_ptr<POSSession>();
    if (!session)
        co_await prompts().showErrorDialog(session.error().toHtmlEscaped());
    co_return session.value_or(nullptr);
}

Task<Result<std::shared_ptr<POSSession>>> POSSessionManager::ensureSessionOpened(bool forceReload)
{
    if (m_currentSession)
        co_return auto(m_currentSession);

    const auto self = shared_from_this();
    const auto shift = co_await dbController().getPOSShiftRepository().getOpenShift(userId());
    if (!shift)
        co_return std::unexpected(valueOf("no_open_session"));

    const QString profileId = shift->profile.id;
    if (forceReload || !co_await dbController().getPOSProfileRepository().getProfileSettings(profileId))
        co_await navigator().pushNamed(Routes::masterData, MasterDataArguments{.posProfileId = profileId});

    auto session = co_await POSSession::create(*this, *shift);
    if (session)
        m_currentSession = *session;
    co_return session;
}

std::shared_ptr<POSSessionManager> POSSessionRegistry::manager()
{
    if (m_manager && m_manager->isSignedIn()) {
        const auto user = m_manager->user();
        makeLogger("AppState")
            .info("POS Session Manager already initialized with no change: " + user->site().toString() + " "
                  + user->userId());
        return m_manager;
    }
    m_manager = std::make_shared<POSSessionManager>(m_dependencies, m_printer);
    return m_manager;
}
