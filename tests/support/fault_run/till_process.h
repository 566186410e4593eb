// The till of a fault run as its parent sees it: a process to start, give orders to and kill.
#pragma once

#include "support/fault_run/till_protocol.h"

#include <QProcess>

#include <functional>

class TillProcess
{
public:
    using Listener = std::function<void(const std::string &word, const nlohmann::json &value)>;

    // A killed till leaves its temporary files behind, in that folder.
    TillProcess(const QString &program, const QString &temporaryFolder, Listener listener);
    ~TillProcess() { kill(); }

    void start(const TillSetup &setup);
    // Runs the event loop until the till has done it. False when SIGKILL has ended it; any other end throws.
    bool order(const char *word, const nlohmann::json &value = {});
    void send(const char *word, const nlohmann::json &value = {});
    // Until it has ended by itself. Any other end throws.
    void quit();
    void kill();

private:
    void read();

    Listener m_listener;
    bool m_isDone = false;
    QProcess m_process;
};
