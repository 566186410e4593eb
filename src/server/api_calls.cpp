/*
 * Carries the program's HTTP calls to the server. send() adds the common headers, logs, measures
 * the time and turns two statuses into exceptions; download() goes through it, while sendPlain()
 * uses a client of its own and skips these steps. Retrying clients are made on demand, one per
 * timeout, and close() shuts them together with the plain one.
 */
#include "server/api_calls.h"

#include "core/localizations.h"
#include "core/stopwatch.h"
#include "core/text.h"
#include "core/version.h"
#include "server/api_errors.h"
#include "server/envelope.h"
#include "server/transport/retry_client.h"

namespace {

// The log would otherwise take in the whole catalogue at every download.
constexpr qsizetype maxLoggedBodySize = 64 * 1024;

// Read anew for each request, so a change of language takes effect with the next one.
HttpHeaders::value_type languageHeader()
{
    return {"Accept-Language", AppLocalizations::instance().language().code.toLatin1()};
}

HttpHeaders commonHeaders()
{
    return {
        {"Content-Type", "application/json"},
        {"Accept", "application/json"},
        {"x-client-name", ServiceConfiguration::clientName.toLatin1()},
        {"x-client-version", ServiceConfiguration::clientVersion().toLatin1()},
        {"x-client-semantic-version", ServiceConfiguration::clientSemanticVersion().toLatin1()},
        {"x-client-platform", "Windows"},
        languageHeader(),
        {"x-request-id", newUuid().toLatin1()},
    };
}

// The password is left out of the logged URL.
void logRequest(const Logger &logger, const ApiRequest &request)
{
    logger.info(request.verb + ": " + request.url.toEncoded(QUrl::RemovePassword));
    if (!request.body.isEmpty())
        logger.info("JSON INPUT: " + request.body);
}

void logResponse(const Logger &logger, const HttpResponse &response, bool isSecret)
{
    logger.info(QString("HTTP %1").arg(response.status));
    if (isSecret || !logger.debugEnabled())
        return;
    // The limit counts bytes: a body of 70000 is logged as its first 65536, followed by its full
    // size.
    const QByteArray body = response.utf8Body();
    logger.debug(body.size() <= maxLoggedBodySize
                     ? body
                     : body.first(maxLoggedBodySize) + "... (" + QByteArray::number(body.size()) + " bytes)");
}

// Stays empty when the envelope hands over no data, so the exception for status 426 may carry no
// details.
std::optional<VersionErrorOut> readVersionError(const HttpResponse &response)
{
    std::optional<VersionErrorOut> version;
    readEnvelope(decodeBody(response), [&version](const Json &data) {
        Wire wire = Wire::reading(data);
        version.emplace();
        wire.dropped<QString>("current_version");
        wire.dropped<QString>("minimum_version");
        wire.field("link", version->link);
        wire.field("message", version->message);
    });
    return version;
}

} // namespace

ApiCalls::ApiCalls(Clock &clock) : m_clock(clock), m_plainClient(std::make_unique<HttpClient>(clock)) {}

// Defined here, where the clients' full types are known, as unique_ptr needs them for deletion.
ApiCalls::~ApiCalls() = default;

Task<HttpResponse> ApiCalls::send(ApiRequest request)
{
    if (m_isClosed)
        throw AbortedException();
    if (request.logger)
        logRequest(*request.logger, request);

    const Stopwatch stopwatch;
    HttpResponse response = co_await clientWithTimeout(request.timeout)
                                .send({.verb = request.verb,
                                       .url = request.url,
                                       .headers = commonHeaders(),
                                       .body = request.body,
                                       .credentials = request.credentials,
                                       .sink = request.sink});
    // Recorded ahead of the status checks, so a call answered with 401 is counted too; one whose
    // sending throws is not.
    if (!request.analyticsName.isEmpty())
        AppCenterEvents::trackEvent(request.analyticsName, stopwatch.elapsed());
    if (request.logger)
        logResponse(*request.logger, response, request.isAnswerSecret);

    // Only 401 and 426 become exceptions here. Another status, such as 404 or 500, goes back to
    // the caller in the response.
    if (response.status == 401)
        throw UnauthorizedException();
    if (response.status == 426)
        throw UnsupportedVersionException(readVersionError(response));
    co_return response;
}

// A relative URL is resolved against the site, an absolute one is kept. The sink is a bare pointer
// and must live until the task has finished.
Task<HttpResponse> ApiCalls::download(Credentials credentials, QUrl url, QIODevice *sink)
{
    return send(
        {.url = credentials.site.resolved(url), .credentials = credentials, .timeout = downloadTimeout, .sink = sink});
}

Task<HttpResponse> ApiCalls::sendPlain(HttpRequest request)
{
    request.headers << languageHeader();
    HttpAttempt outcome = co_await m_plainClient->send(std::move(request));
    // The client hands back a failure as a stored exception, which is thrown here so that callers
    // see it as they do with send().
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    co_return outcome.response;
}

void ApiCalls::close()
{
    // Set first, so that a send() begun from now on stops before clientWithTimeout() can add a
    // fresh, open client to the map being walked.
    m_isClosed = true;
    m_plainClient->close();
    for (const auto &[timeout, client] : m_clients)
        client->close();
}

IncreasingTimeoutRetryClient &ApiCalls::clientWithTimeout(std::chrono::milliseconds timeout)
{
    // The lookup inserts an empty entry for a new timeout, filled just below; later requests with
    // the same timeout share that client.
    auto &client = m_clients[timeout];
    if (!client)
        client = std::make_unique<IncreasingTimeoutRetryClient>(m_clock, timeout);
    return *client;
}
