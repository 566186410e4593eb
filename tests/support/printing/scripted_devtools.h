// Stands in for a browser's DevTools end, so that a test decides what the browser answers, and when. A launcher that
// announces its address is a browser that has started.
#pragma once

#include "core/json.h"

#include <QSet>
#include <QWebSocket>
#include <QWebSocketServer>

#include <memory>
#include <optional>
#include <vector>

class ScriptedDevTools : public QObject
{
public:
    ScriptedDevTools();

    // What a browser says on starting, for a launcher to write to its error output.
    QString announcement() const;

    struct Command
    {
        int id;
        QString method;
        Json parameters;
        QString session;
    };
    // Every command so far, in the order it came.
    const std::vector<Command> &commands() const { return m_commands; }
    std::vector<Command> commands(const QString &method) const;

    // Commands of the method wait for answer() rather than being answered at once. A page's scripts have their time as
    // soon as it is asked for, unless it is held.
    void hold(const QString &method) { m_held += method; }
    void release(const QString &method) { m_held.remove(method); }
    // The first command of the method that has been held and not answered.
    std::optional<Command> waiting(const QString &method) const;
    void answer(const Command &command, const Json &result = Json::object());
    void send(const QString &method, const Json &parameters, const QString &session = {});
    bool isConnected() const { return m_client != nullptr; }
    // Ends the connection, as a browser that ends does.
    void disconnect();

private:
    void receive(const QString &text);

    QWebSocketServer m_server{"browser", QWebSocketServer::NonSecureMode};
    // Each browser that has started, the last of them answering.
    std::vector<std::unique_ptr<QWebSocket>> m_clients;
    QWebSocket *m_client = nullptr;
    std::vector<Command> m_commands;
    QSet<QString> m_held;
    std::vector<Command> m_waiting;
    int m_lastTarget = 0;
};
