// What one user works with at one site: the database, the server and the program's long-lived services.
#pragma once

#include "core/clock.h"
#include "core/event_bus.h"
#include "core/navigator.h"
#include "core/prompts.h"
#include "server/pos_client.h"
#include "services/connection/api_wrapper.h"
#include "services/connection/app_offline_controller.h"
#include "services/user/user_session_data.h"
#include "storage/database_controller.h"

class Application;
class DeviceInfo;
class TaskLock;

class POSContext
{
public:
    struct Dependencies
    {
        Application &application;
        DatabaseDirectory &databases;
        ApiCalls &calls;
        ApiWrapper &api;
        AppOfflineController &connectivity;
        TaskLock &uploadLock;
        EventBus &events;
        Clock &clock;
        DeviceInfo &device;
        Prompts &prompts;
        Navigator &navigator;
    };

    // For the user who is signed in now.
    explicit POSContext(const Dependencies &dependencies);

    bool isSameSite(const QUrl &site) const;
    bool isSameUser(const QString &userId) const;
    bool isSignedIn() const;

    // Follows this user's later sign-ins, and is never anyone else. Ask again for each call: the token changes.
    std::shared_ptr<UserSessionData> user() const;
    POSClient client() const { return {calls(), user()->credentials()}; }
    // As it was spelt when this context was made. Shifts are stored under it.
    const QString &userId() const { return m_userId; }
    QString deviceId() const;

    const POSDatabaseController &dbController() const { return m_dbController; }
    ApiCalls &calls() const { return m_dependencies.calls; }
    ApiWrapper &api() const { return m_dependencies.api; }
    AppOfflineController &connectivity() const { return m_dependencies.connectivity; }
    // Held from reading a batch of offline sales until its marks are stored.
    TaskLock &uploadLock() const { return m_dependencies.uploadLock; }
    EventBus &events() const { return m_dependencies.events; }
    Clock &clock() const { return m_dependencies.clock; }
    Prompts &prompts() const { return m_dependencies.prompts; }
    Navigator &navigator() const { return m_dependencies.navigator; }

private:
    Dependencies m_dependencies;
    mutable std::shared_ptr<UserSessionData> m_lastSignIn;
    QString m_userId;
    POSDatabaseController m_dbController;
};
