/*
 * Binds a context to the user and site signed in at construction. Later sessions of the
 * application are compared with that pair, and user() adopts one only on a match, otherwise
 * returning the last that matched.
 */
#include "services/session/pos_context.h"

#include "platform/desktop_services.h"
#include "services/user/application.h"

// m_userId and m_dbController are initialised from m_lastSignIn, so it must stay declared before
// them.
POSContext::POSContext(const Dependencies &dependencies)
    : m_dependencies(dependencies),
      m_lastSignIn(dependencies.application.session()),
      m_userId(m_lastSignIn->userId()),
      m_dbController(dependencies.databases, m_lastSignIn->site(), dependencies.clock)
{
    m_dbController.prepareLookups();
}

bool POSContext::isSameSite(const QUrl &site) const
{
    return site == m_lastSignIn->site();
}

bool POSContext::isSameUser(const QString &userId) const
{
    return userId.toLower() == m_userId.toLower();
}

bool POSContext::isSignedIn() const
{
    const auto &current = m_dependencies.application.session();
    return current && isSameSite(current->site()) && isSameUser(current->userId());
}

std::shared_ptr<UserSessionData> POSContext::user() const
{
    if (isSignedIn())
        m_lastSignIn = m_dependencies.application.session();
    return m_lastSignIn;
}

QString POSContext::deviceId() const
{
    return m_dependencies.device.deviceId();
}
