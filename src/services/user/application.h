// The one place that signs a user in and out.
#pragma once

#include "services/user/user_session_data.h"

struct SuccessfulLoginResult;

// What the start found.
struct AppLaunchInfo
{
    std::optional<QString> token;

    bool isLoggedIn() const { return token && !token->isEmpty(); }
    // Leaves the token out.
    QString toString() const;
};

class Application
{
public:
    explicit Application(AppStorage &storage) : m_storage(storage) {}

    // Null when nobody is signed in.
    const std::shared_ptr<UserSessionData> &session() const { return m_session; }

    const AppLaunchInfo &launchInfo() const { return m_launchInfo; }
    void setLaunchInfo(AppLaunchInfo launchInfo);

    Task<> logIn(QUrl site, SuccessfulLoginResult user);
    // Keeps the user id, the language, the browser path and the last site.
    Task<> logOut();
    // Leaves the session as it is when the stored user is incomplete.
    Task<> loadLastSession();

private:
    Task<> forgetAccountState();

    AppStorage &m_storage;
    AppLaunchInfo m_launchInfo;
    std::shared_ptr<UserSessionData> m_session;
};
