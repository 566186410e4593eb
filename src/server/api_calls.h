// The one way out to the server: common headers, retries, logging, and the statuses that concern the whole program.
#pragma once

#include "core/clock.h"
#include "core/logging.h"
#include "server/transport/http_message.h"

#include <map>
#include <memory>

class HttpClient;
class IncreasingTimeoutRetryClient;

inline constexpr std::chrono::milliseconds operationTimeout = 10s;
inline constexpr std::chrono::milliseconds downloadTimeout = 60s;

struct ApiRequest
{
    QByteArray verb = "GET";
    QUrl url;
    // JSON text.
    QByteArray body;
    Credentials credentials;
    // That of the first attempt.
    std::chrono::milliseconds timeout = operationTimeout;
    // The name under which the duration is reported; empty for none.
    QString analyticsName;
    std::optional<Logger> logger;
    // Keeps the answer's body out of the log.
    bool isAnswerSecret = false;
    // As in HttpRequest.
    QIODevice *sink = nullptr;
};

// Its calls throw the exceptions of api_errors.h.
class ApiCalls
{
public:
    explicit ApiCalls(Clock &clock);
    ~ApiCalls();

    // Gives the answer whatever its status, but for 401 and 426, which throw.
    Task<HttpResponse> send(ApiRequest request);

    // A GET of a file, whose bytes go to the sink as they arrive when the status is 200. The sink must last until the
    // task has ended. A relative address is the site's.
    Task<HttpResponse> download(Credentials credentials, QUrl url, QIODevice *sink);

    // One attempt with the request's own headers and "Accept-Language"; no status throws.
    Task<HttpResponse> sendPlain(HttpRequest request);

    // For the end of the program: every call in flight, and every later one, ends with AbortedException.
    void close();

private:
    IncreasingTimeoutRetryClient &clientWithTimeout(std::chrono::milliseconds timeout);

    Clock &m_clock;
    std::unique_ptr<HttpClient> m_plainClient;
    // Each has connections of its own, so that downloads cannot keep a sale waiting.
    std::map<std::chrono::milliseconds, std::unique_ptr<IncreasingTimeoutRetryClient>> m_clients;
    bool m_isClosed = false;
};
