/*
 * Listens as a WebSocket server and plays the browser's side of the DevTools protocol. receive()
 * records each command and either answers it at once or, for a held method, keeps it in m_waiting
 * until the test passes it to answer(). Replies and events go to the client that connected last,
 * and are dropped when there is none.
 */
#include "support/printing/scripted_devtools.h"

#include <QWebSocket>

ScriptedDevTools::ScriptedDevTools()
{
    // No port is named, so the system picks a free one, which announcement() then tells.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
        QWebSocket *client = m_clients.emplace_back(m_server.nextPendingConnection()).get();
        m_client = client;
        connect(client, &QWebSocket::textMessageReceived, this, &ScriptedDevTools::receive);
        connect(client, &QWebSocket::disconnected, this, [this, client] {
            // An earlier client may end after a newer one has connected, and must not clear the
            // newer one's pointer.
            if (m_client == client)
                m_client = nullptr;
        });
    });
}

QString ScriptedDevTools::announcement() const
{
    return QString("DevTools listening on ws://127.0.0.1:%1/devtools/browser").arg(m_server.serverPort());
}

std::vector<ScriptedDevTools::Command> ScriptedDevTools::commands(const QString &method) const
{
    std::vector<Command> found;
    std::ranges::copy_if(m_commands, std::back_inserter(found),
                         [&](const Command &command) { return command.method == method; });
    return found;
}

std::optional<ScriptedDevTools::Command> ScriptedDevTools::waiting(const QString &method) const
{
    const auto found =
        std::ranges::find_if(m_waiting, [&](const Command &command) { return command.method == method; });
    return found == m_waiting.end() ? std::nullopt : std::optional(*found);
}

void ScriptedDevTools::answer(const Command &command, const Json &result)
{
    std::erase_if(m_waiting, [&](const Command &waiting) { return waiting.id == command.id; });
    Json message{{"id", command.id}, {"result", result}};
    // A command to the browser itself carries no session, and neither does its reply.
    if (!command.session.isEmpty())
        message["sessionId"] = command.session;
    if (m_client)
        m_client->sendTextMessage(encodeJson(message));
}

void ScriptedDevTools::send(const QString &method, const Json &parameters, const QString &session)
{
    Json message{{"method", method}, {"params", parameters}};
    if (!session.isEmpty())
        message["sessionId"] = session;
    if (m_client)
        m_client->sendTextMessage(encodeJson(message));
}

void ScriptedDevTools::disconnect()
{
    if (m_client)
        m_client->abort();
}

// The answers made up here fit together: the first tab is "tab-1", and cutting its first four
// characters leaves the number for "session-1".
void ScriptedDevTools::receive(const QString &text)
{
    const Json message = parseJson(text.toUtf8()).value();
    // The reference holds because nothing below adds to m_commands.
    const Command &command =
        m_commands.emplace_back(message.at("id").get<int>(), message.at("method").get<QString>(),
                                message.value("params", Json::object()), message.value("sessionId", QString()));
    // A held Emulation.setVirtualTimePolicy stops here too, so the test has to send the expiry
    // event itself.
    if (m_held.contains(command.method)) {
        m_waiting.push_back(command);
        return;
    }
    // A tab and its session have the same number.
    if (command.method == "Target.createTarget")
        answer(command, {{"targetId", QString("tab-%1").arg(++m_lastTarget)}});
    else if (command.method == "Target.attachToTarget")
        answer(command, {{"sessionId", "session-" + command.parameters.at("targetId").get<QString>().sliced(4)}});
    else if (command.method == "Page.printToPDF")
        answer(command, {{"data", QByteArray("printed").toBase64().toStdString()}});
    else
        answer(command);
    // The page's scripts have had their time at once.
    if (command.method == "Emulation.setVirtualTimePolicy")
        send("Emulation.virtualTimeBudgetExpired", Json::object(), command.session);
}
