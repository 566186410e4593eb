/*
 * Builds the address and request of an operation, sends it and turns the response into either data
 * or an ApiFailure. request gathers what the call needs from the client, exchange awaits the
 * response, and readAnswer decodes it and passes the envelope's data to the caller's reader. Large
 * bodies are read through runInBackground, so a reader must not depend on where it runs.
 */
#include "server/operation_client.h"

#include "core/background.h"

namespace {

// Reading more than this would make the window stutter.
constexpr qsizetype maxForegroundSize = 64 * 1024;

std::optional<ApiFailure> readAnswer(const ApiRequest &request, const HttpResponse &response,
                                     const DataReader &readData)
{
    const Json body = decodeBody(response);
    if (!response.isSuccess()) {
        request.logger->error(QString("%1 failed with status code %2").arg(request.analyticsName).arg(response.status));
        return readFailure(body);
    }

    // An envelope that never hands over data would otherwise pass for success and leave the caller
    // with a default-built T, so it becomes an unexpected response.
    bool hasData = false;
    readEnvelope(body, [&](const Json &data) {
        readData(data);
        hasData = true;
    });
    return hasData ? std::nullopt : std::optional(unexpectedResponse());
}

QUrl resolve(const QUrl &site, const QByteArray &root, const QString &method, const Query &query)
{
    // For a site with the path `/shop/`, the root "/" leads to `/api/method/` and an empty root to
    // `/shop/api/method/`. The last slash matters, since resolving a relative reference drops
    // whatever follows it.
    QByteArray reference = root + "api/method/kivo_pos.api." + method.toUtf8().toPercentEncoding();
    if (!query.encoded().isEmpty())
        reference += '?' + query.encoded();
    return site.resolved(QUrl::fromEncoded(reference));
}

} // namespace

QUrl operationUrl(const QUrl &site, const QString &method, const Query &query)
{
    return resolve(site, "/", method, query);
}

ApiRequest OperationClient::request(const char *verb, const Operation &operation, const QByteArray &body) const
{
    return {.verb = verb,
            .url = resolve(m_credentials.site, operation.isBelowSitePath ? "" : "/", operation.method, operation.query),
            .body = body,
            .credentials = m_credentials,
            .timeout = operation.timeout,
            .analyticsName = operation.name,
            .logger = m_logger,
            .isAnswerSecret = operation.isAnswerSecret};
}

Task<std::optional<ApiFailure>> OperationClient::exchange(ApiCalls *calls, ApiRequest request, DataReader readData)
{
    const HttpResponse response = co_await calls->send(request);
    if (response.body.size() <= maxForegroundSize)
        co_return readAnswer(request, response, readData);

    std::optional<ApiFailure> failure;
    // The lambda refers to locals of this coroutine, which stay alive because it is suspended here
    // until the work is done. A body of 65536 bytes is still read in the foreground, one of 65537
    // comes here.
    co_await runInBackground([&] { failure = readAnswer(request, response, readData); });
    co_return failure;
}
