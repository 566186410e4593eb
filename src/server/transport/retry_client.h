// Sends a request up to four times, with growing time-outs, while the server is unavailable or does not answer.
#pragma once

#include "server/transport/http_client.h"

class IncreasingTimeoutRetryClient
{
public:
    IncreasingTimeoutRetryClient(Clock &clock, std::chrono::milliseconds baseTimeout)
        : m_clock(clock), m_baseTimeout(baseTimeout), m_inner(clock)
    {}

    // Every attempt has the same headers and body. An answer that breaks off is not asked for again.
    Task<HttpResponse> send(HttpRequest request);

    // Ends the requests in flight or waiting for their next attempt, and all later ones, with AbortedException.
    void close();

private:
    Task<> pause(std::chrono::milliseconds wait);

    Clock &m_clock;
    std::chrono::milliseconds m_baseTimeout;
    HttpClient m_inner;
    std::vector<Deferred<bool>> m_pauses;
};
