#include "server/transport/http_client.h"

#include "server/api_errors.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

constexpr int maxRedirects = 5;
// Qt takes a well compressed answer above this size for an attack, and a catalogue compresses very well.
constexpr qint64 maxUncheckedSize = 512 * 1024 * 1024;

QNetworkRequest toNetworkRequest(const HttpRequest &request)
{
    QNetworkRequest result(request.url);
    const bool isTrusted = isSameOrigin(request.url, request.credentials.site);
    for (const auto &[name, value] : request.headers) {
        if (isTrusted || name != "Cookie")
            result.setRawHeader(name, value);
    }
    if (isTrusted && !request.credentials.token.isEmpty())
        result.setRawHeader("Authorization", request.credentials.token.toUtf8());

    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    result.setDecompressedSafetyCheckThreshold(maxUncheckedSize);
    return result;
}

// When a connection closes without an answer, Qt silently sends the request again, which may book a sale again.
// It cannot with a body that does not rewind.
class OneWayBody : public QIODevice
{
public:
    explicit OneWayBody(QByteArray bytes) : m_bytes(std::move(bytes)) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_bytes.size() + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 size = std::min<qint64>(maxSize, m_bytes.size());
        std::copy_n(m_bytes.constData(), size, data);
        m_bytes.remove(0, size);
        return size;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

    QByteArray m_bytes;
};

QNetworkReply *sentReply(QNetworkAccessManager &network, const HttpRequest &request)
{
    QNetworkRequest networkRequest = toNetworkRequest(request);
    if (request.verb == "GET")
        return network.get(networkRequest);
    if (request.body.isEmpty())
        return network.sendCustomRequest(networkRequest, request.verb);

    networkRequest.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
    networkRequest.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto *body = new OneWayBody(request.body);
    QNetworkReply *reply = network.sendCustomRequest(networkRequest, request.verb, body);
    body->setParent(reply);
    return reply;
}

QNetworkReply *startReply(QNetworkAccessManager &network, const HttpRequest &request)
{
    QNetworkReply *reply = sentReply(network, request);
    // Otherwise the network's thread gathers all that has come while the window was busy, and the window then takes
    // it over in one go: tens of milliseconds for a large answer, such as the master data of a large catalogue.
    reply->setReadBufferSize(readChunkBytes);
    return reply;
}

// Gathers one reply, and gives it up when it falls silent.
class Exchange : public QObject
{
public:
    Exchange(QNetworkReply *reply, HttpRequest request, int attempt, Clock &clock, Deferred<HttpAttempt> ended)
        : QObject(reply), m_reply(reply), m_request(std::move(request)), m_attempt(attempt), m_silence(clock)
    {
        connect(reply, &QNetworkReply::metaDataChanged, this, &Exchange::receive);
        connect(reply, &QNetworkReply::readyRead, this, &Exchange::receive);
        connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 expected) {
            if (m_request.onProgress && m_outcome.response.status == 200 && expected > 0)
                m_request.onProgress(static_cast<double>(received) / static_cast<double>(expected));
        });
        connect(reply, &QNetworkReply::finished, this, [this, ended] {
            finish();
            // Whoever waits goes on outside the reply's own signal, and so may destroy anything.
            QMetaObject::invokeMethod(
                m_reply->manager(), [ended, outcome = m_outcome] { ended.resolve(outcome); }, Qt::QueuedConnection);
            m_reply->deleteLater();
        });
        watchSilence();
    }

private:
    void watchSilence()
    {
        if (m_request.timeout)
            m_silence.startOnce(*m_request.timeout,
                                [this] { giveUp(TimeoutException(*m_request.timeout, m_attempt)); });
    }

    template <typename Exception>
    void giveUp(Exception exception)
    {
        m_outcome.error = std::make_exception_ptr(std::move(exception));
        m_outcome.isUnanswered = m_outcome.response.status == 0;
        if (!m_reply->isFinished())
            m_reply->abort();
    }

    void receive()
    {
        if (m_outcome.error || !m_reply->isOpen())
            return;
        watchSilence();
        HttpResponse &response = m_outcome.response;
        if (response.status == 0) {
            response.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            response.reason = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            response.headers = m_reply->rawHeaderPairs();
        }
        const QByteArray bytes = m_reply->readAll();
        if (!m_request.sink || response.status != 200)
            response.body += bytes;
        else if (m_request.sink->write(bytes) != bytes.size())
            giveUp(std::runtime_error(m_request.sink->errorString().toStdString()));
    }

    void finish()
    {
        receive();
        m_silence.stop();
        if (m_outcome.error)
            return;

        // Qt also reports every status from 400 on as an error; those are answers.
        const QNetworkReply::NetworkError error = m_reply->error();
        const bool isBroken = (error != QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError)
                              || error == QNetworkReply::ProtocolFailure;
        if (error == QNetworkReply::OperationCanceledError)
            m_outcome.error = std::make_exception_ptr(AbortedException());
        else if (error == QNetworkReply::SslHandshakeFailedError)
            giveUp(HandshakeException(m_reply->errorString()));
        else if (error == QNetworkReply::ContentReSendError)
            giveUp(SocketException("Connection closed", m_request.url));
        else if (isBroken || m_outcome.response.status == 0)
            giveUp(SocketException(m_reply->errorString(), m_request.url));
    }

    QNetworkReply *m_reply;
    HttpRequest m_request;
    int m_attempt;
    Timer m_silence;
    HttpAttempt m_outcome;
};

// A request that changes something is never repeated elsewhere: only "See Other" is followed for it, as a GET.
bool isRedirect(const HttpRequest &request, const HttpResponse &response)
{
    const bool moves =
        response.status == 303 || (request.verb == "GET" && QList{301, 302, 307, 308}.contains(response.status));
    return moves && !response.header("Location").isEmpty();
}

HttpAttempt refusal(const char *reason)
{
    return {.error = std::make_exception_ptr(TransportException(reason))};
}

} // namespace

HttpClient::HttpClient(Clock &clock) : m_clock(clock), m_network(std::make_unique<QNetworkAccessManager>()) {}

HttpClient::~HttpClient() = default;

Task<HttpAttempt> HttpClient::send(HttpRequest request, int attempt)
{
    for (int redirects = 0; redirects <= maxRedirects; ++redirects) {
        // Addresses come from the server too, and Qt would as readily read a local file.
        if (request.url.scheme() != "http" && request.url.scheme() != "https")
            co_return refusal("Only http and https addresses can be requested");

        HttpAttempt outcome = co_await exchange(request, attempt);
        if (outcome.error || !isRedirect(request, outcome.response))
            co_return outcome;
        request.url = request.url.resolved(QUrl::fromEncoded(outcome.response.header("Location")));
        request.verb = "GET";
        request.body.clear();
    }
    co_return refusal("Too many redirects");
}

Task<HttpAttempt> HttpClient::exchange(HttpRequest request, int attempt)
{
    if (m_isClosed)
        co_return HttpAttempt{.error = std::make_exception_ptr(AbortedException())};
    const Deferred<HttpAttempt> ended;
    new Exchange(startReply(*m_network, request), request, attempt, m_clock, ended);
    co_return co_await ended;
}

void HttpClient::close()
{
    m_isClosed = true;
    for (QNetworkReply *reply : m_network->findChildren<QNetworkReply *>()) {
        if (!reply->isFinished())
            reply->abort();
    }
}
