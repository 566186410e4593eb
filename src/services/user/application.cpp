/*
 * Signs a user in by writing each part to AppStorage and then building the shared session from
 * what was stored, so a fresh sign-in and a restart both go through UserSessionData::getInstance.
 * Signing out removes the stored parts and drops the session. Both first end the held session or
 * remove what it could be rebuilt from, and both clear the account's rights through
 * forgetAccountState.
 */
#include "services/user/application.h"

#include "core/logging.h"
#include "server/identity/identity_client.h"
#include "services/user/app_storage.h"

QString AppLaunchInfo::toString() const
{
    return QString("{launchUri = null, isLoggedIn = %1, lastOAuthProvider = null}")
        .arg(isLoggedIn() ? "true" : "false");
}

void Application::setLaunchInfo(AppLaunchInfo launchInfo)
{
    makeLogger("Application")
        .info("Updating launch info from " + m_launchInfo.toString() + " to " + launchInfo.toString());
    m_launchInfo = std::move(launchInfo);
}

Task<> Application::logIn(QUrl site, SuccessfulLoginResult user)
{
    // An earlier user who never signed out may have left rights behind.
    co_await forgetAccountState();
    co_await m_storage.setToken(user.token);
    m_storage.userId.set(user.userId);
    m_storage.fullName.set(user.fullName);
    m_storage.email.set(user.email);
    m_storage.site.set(site.toString());
    // The five values that getInstance requires have just been stored, which is what value()
    // relies on.
    m_session = (co_await UserSessionData::getInstance(&m_storage)).value();
}

Task<> Application::logOut()
{
    // Removed first: if a later step throws, the next start finds no token and restores no
    // session.
    co_await m_storage.removeToken();
    co_await forgetAccountState();
    m_storage.site.remove();
    m_storage.fullName.remove();
    m_storage.email.remove();
    m_session.reset();
}

Task<> Application::loadLastSession()
{
    if (const auto user = co_await UserSessionData::getInstance(&m_storage))
        m_session = *user;
}

Task<> Application::forgetAccountState()
{
    // Ended before the wait below, so that an update that begins while the features are being
    // removed does not store them again.
    if (m_session)
        m_session->end();
    co_await m_storage.removeFeatures();
    m_storage.willDeleteAt.remove();
    m_storage.enableUserDeletionRequest.remove();
}
