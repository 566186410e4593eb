/*
 * Answers the printer service from the application's current session, looked up afresh on every
 * call, so a change of user shows at once. Without a session the getters give empty values and an
 * update is dropped.
 */
#include "services/documents/session_printing_user.h"

#include "services/user/application.h"

QString SessionPrintingUser::fullName() const
{
    const auto &session = m_application.session();
    return session ? session->fullName() : QString();
}

QUrl SessionPrintingUser::site() const
{
    const auto &session = m_application.session();
    return session ? session->credentials().site : QUrl();
}

std::optional<QString> SessionPrintingUser::browserExecPath() const
{
    const auto &session = m_application.session();
    return session ? session->browserExecPath() : std::nullopt;
}

void SessionPrintingUser::updateBrowserExecPath(const QString &path)
{
    if (const auto &session = m_application.session())
        session->updateBrowserExecPath(path);
}
