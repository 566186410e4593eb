/*
 * Carries commands to the browser as JSON over a WebSocket and hands each answer to the coroutine
 * that waits for it. A call waits for the socket to open, sends its command under a fresh number
 * and stays in m_calls until a message with that number arrives; messages without a number go out
 * as events. The first failure is final: it closes the socket and resumes all who wait with its
 * reason.
 */
#include "printing/browser/devtools_connection.h"

#include <QNetworkProxy>

DevToolsConnection::DevToolsConnection()
{
    m_socket.setProxy(QNetworkProxy::NoProxy);
    // Queued, so that whoever is resumed runs outside the socket's own code.
    connect(&m_socket, &QWebSocket::connected, this, [this] { m_opened.resolve(true); }, Qt::QueuedConnection);
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &DevToolsConnection::receive, Qt::QueuedConnection);
    connect(
        &m_socket, &QWebSocket::disconnected, this, [this] { end("The connection to the browser was lost"); },
        Qt::QueuedConnection);
}

void DevToolsConnection::open(const QUrl &address)
{
    m_socket.open(address);
}

Task<Json> DevToolsConnection::call(QString method, Json parameters, QString page)
{
    co_await m_opened;
    if (m_failure)
        throw BrowserError(*m_failure);

    send(method, parameters, page);
    // The number that send has just given out. The answer cannot overtake this entry, as receive
    // runs from the event loop.
    Call &call = m_calls[m_lastId];
    call.page = page;
    // A copy, because the entry has left m_calls by the time this resumes.
    const Deferred<Result<Json>> answer = call.answer;
    Result<Json> result = co_await answer;
    if (!result)
        throw BrowserError(result.error());
    co_return *std::move(result);
}

void DevToolsConnection::send(const QString &method, const Json &parameters, const QString &page)
{
    Json command{{"id", ++m_lastId}, {"method", method}, {"params", parameters}};
    if (!page.isEmpty())
        command["sessionId"] = page;
    if (!m_failure)
        m_socket.sendTextMessage(encodeJson(command));
}

void DevToolsConnection::fail(const QString &reason)
{
    if (m_failure)
        return;
    // Set before the abort, so that the disconnection it may cause finds a failure and keeps this
    // reason.
    m_failure = reason;
    m_socket.abort();
    emit failed(reason);
    m_opened.resolve(false);
    for (const auto &[id, call] : std::exchange(m_calls, {}))
        call.answer.resolve(std::unexpected(reason));
}

void DevToolsConnection::end(const QString &reason)
{
    // An end that follows another failure does not count as one.
    if (!m_failure)
        m_ended = true;
    fail(reason);
}

void DevToolsConnection::failPage(const QString &page, const QString &reason)
{
    // Gathered first: a resumed caller may make new calls, which would change the map during the
    // walk.
    std::vector<Deferred<Result<Json>>> failing;
    for (auto call = m_calls.begin(); call != m_calls.end();) {
        if (call->second.page == page) {
            failing.push_back(call->second.answer);
            call = m_calls.erase(call);
        } else {
            ++call;
        }
    }
    for (const auto &answer : failing)
        answer.resolve(std::unexpected(reason));
}

void DevToolsConnection::receive(const QString &text)
{
    const auto message = parseJson(text.toUtf8());
    if (!message || !message->is_object())
        return;
    // An answer to a plain send, or to a call that failPage has dropped, matches no entry and is
    // ignored.
    if (!message->contains("id")) {
        const auto method = message->value("method", QString());
        const auto parameters = message->value("params", Json::object());
        // Whoever waits for a page that has gone is told why, as far as its own page knows, before being told that
        // the page answers nothing that it was asked.
        emit eventReceived(message->value("sessionId", QString()), method, parameters);
        if (method == "Target.detachedFromTarget")
            failPage(parameters.value("sessionId", QString()), "The page was closed");
    } else if (const auto call = m_calls.extract(message->value("id", 0))) {
        if (message->contains("error"))
            call.mapped().answer.resolve(std::unexpected(message->at("error").value("message", QString())));
        else
            call.mapped().answer.resolve(message->value("result", Json::object()));
    }
}
