// Decides whether the client is online, from the system's notices and a probe every 30 seconds.
#pragma once

#include "core/clock.h"
#include "platform/deployment_settings.h"

#include <QObject>

class Connectivity;

class AppOfflineController : public QObject
{
    Q_OBJECT

public:
    AppOfflineController(Connectivity &connectivity, Clock &clock, const DeploymentSettings &settings);

    // Starts watching. Until the first check has ended the client counts as online.
    void load();

    bool isOnline() const { return m_isOnline; }
    // The flag before it was last set; during onlineChanged(), the value that it has just left.
    bool wasOnline() const { return m_wasOnline; }

    // Probes now, and leaves the flags as they are.
    Task<bool> isConnected() const;

signals:
    void onlineChanged(bool isOnline);

private:
    Task<> startChecking();
    Task<> checkPeriodically();
    Task<> followChange(QStringList kinds);
    Task<bool> check() const;
    void setOnline(bool isOnline);

    Connectivity &m_connectivity;
    ProbeAddress m_webHost;
    ProbeAddress m_primary;
    ProbeAddress m_secondary;
    Timer m_nextCheck;
    bool m_isOnline = true;
    bool m_wasOnline = true;
    std::optional<bool> m_lastLoggedStatus;
};
