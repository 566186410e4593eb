/*
 * Repeats a request through the inner client until its outcome is final or the attempts run out.
 * Between attempts send() waits in pause(), which also keeps the wait in m_pauses so that close()
 * can end it early. The attempt that follows then meets a closed inner client and ends with
 * AbortedException.
 */
#include "server/transport/retry_client.h"

#include "core/logging.h"

#include <array>

namespace {

constexpr std::array pauses{500ms, 750ms, 1125ms};
constexpr int maxTimeoutFactor = 3;

void logRetry(const HttpRequest &request, const HttpResponse &response, int attempt)
{
    const Logger logger = makeLogger("OnRetry");
    logger.info("RETRY REQUEST " + request.url.path()
                + QString(" - Attempt %1 - Timeout %2s").arg(attempt).arg(*request.timeout / 1s));
    logger.info("RETRY RESPONSE " + (response.status ? QString::number(response.status) : "null") + " : "
                + response.reason);
}

} // namespace

Task<HttpResponse> IncreasingTimeoutRetryClient::send(HttpRequest request)
{
    for (int attempt = 1;; ++attempt) {
        // With a base of 10 s, the four attempts get 10, 20, 30 and 30 s.
        request.timeout = m_baseTimeout * std::min(attempt, maxTimeoutFactor);
        HttpAttempt outcome = co_await m_inner.send(request, attempt);

        const bool mayPass = outcome.isUnanswered || outcome.response.status == 503;
        // Three pauses allow four attempts, so a fourth 503 is returned as the answer.
        if (!mayPass || attempt > std::ssize(pauses)) {
            if (outcome.error)
                std::rethrow_exception(outcome.error);
            co_return outcome.response;
        }
        co_await pause(pauses.at(attempt - 1));
        logRetry(request, outcome.response, attempt);
    }
}

Task<> IncreasingTimeoutRetryClient::pause(std::chrono::milliseconds wait)
{
    const Deferred<bool> over;
    std::erase_if(m_pauses, [](const Deferred<bool> &other) { return other.isResolved(); });
    m_pauses.push_back(over);
    const auto alarm = m_clock.schedule(wait, [over] { over.resolve(true); });
    co_await over;
}

void IncreasingTimeoutRetryClient::close()
{
    // The inner client is closed first, so that a send() woken below cannot start another request.
    m_inner.close();
    for (const auto &over : std::exchange(m_pauses, {}))
        over.resolve(true);
}
