// The DevTools protocol: commands to a browser and events from it, over a web socket.
#pragma once

#include "core/json.h"
#include "core/result.h"
#include "core/task.h"

#include <QWebSocket>

#include <map>
#include <stdexcept>

// Why the browser could not do its work, in technical words.
class BrowserError : public std::runtime_error
{
public:
    explicit BrowserError(const QString &reason) : std::runtime_error(reason.toStdString()) {}
};

class DevToolsConnection : public QObject
{
    Q_OBJECT

public:
    DevToolsConnection();

    void open(const QUrl &address);

    // Waits for the connection to open. Throws BrowserError. Without a page the command goes to the browser itself.
    Task<Json> call(QString method, Json parameters = Json::object(), QString page = {});

    // For a command whose answer does not matter.
    void send(const QString &method, const Json &parameters, const QString &page = {});

    // Makes all calls fail, those that wait and those to come. The first reason is kept.
    void fail(const QString &reason);
    bool hasFailed() const { return m_failure.has_value(); }
    // Fails the connection because the browser has ended, or has ended the connection, rather than been told to.
    void end(const QString &reason);
    // Whether the connection failed that way.
    bool hasEnded() const { return m_ended; }
    // Whether the browser has answered and is still there, as far as is known.
    bool isOpen() const { return m_opened.isResolved() && !m_failure; }

    // Makes the calls that wait for the page fail, as where it has closed or crashed and will answer no more. The
    // browser answers those to come.
    void failPage(const QString &page, const QString &reason);

signals:
    void eventReceived(const QString &page, const QString &method, const Json &parameters);
    void failed(const QString &reason);

private:
    void receive(const QString &text);

    QWebSocket m_socket;
    Deferred<bool> m_opened;
    int m_lastId = 0;
    struct Call
    {
        QString page;
        Deferred<Result<Json>> answer;
    };
    std::map<int, Call> m_calls;
    std::optional<QString> m_failure;
    bool m_ended = false;
};
