// Sends a request once over persistent connections, and follows its redirects.
#pragma once

#include "core/clock.h"
#include "server/transport/http_message.h"

#include <exception>
#include <memory>

class QNetworkAccessManager;

// The most of an answer that is handed over at a time, to its body or to the file it goes to.
inline constexpr qint64 readChunkBytes = 1 << 20;

// What came of sending a request once.
struct HttpAttempt
{
    // Its status is 0 when not even the head of an answer came.
    HttpResponse response;
    // Null when the whole answer came.
    std::exception_ptr error;
    // Whether the transport failed before any answer came.
    bool isUnanswered = false;
};

class HttpClient
{
public:
    explicit HttpClient(Clock &clock);
    ~HttpClient();

    // `attempt`, counted from 1, is for the text of a time-out.
    Task<HttpAttempt> send(HttpRequest request, int attempt = 1);

    // Ends the requests in flight, and all later ones, with AbortedException.
    void close();

private:
    Task<HttpAttempt> exchange(HttpRequest request, int attempt);

    Clock &m_clock;
    std::unique_ptr<QNetworkAccessManager> m_network;
    bool m_isClosed = false;
};
