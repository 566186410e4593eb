// An HTTP request and its answer.
#pragma once

#include "server/credentials.h"

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QIODevice;

// Whether the two have one scheme, host and port.
bool isSameOrigin(const QUrl &url, const QUrl &other);

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

struct HttpRequest
{
    QByteArray verb = "GET";
    QUrl url;
    HttpHeaders headers;
    QByteArray body;
    // The token and any "Cookie" header go to this site's origin only, also after a redirect.
    Credentials credentials;
    // The longest wait for the head of the answer, and then for each further piece of its body.
    std::optional<std::chrono::milliseconds> timeout;
    // Takes the body of an answer with status 200 as it arrives. Must last until the request has ended.
    QIODevice *sink = nullptr;
    // Told which fraction of such a body has arrived, when its size is announced.
    std::function<void(double)> onProgress;
};

struct HttpResponse
{
    int status = 0;
    QString reason;
    HttpHeaders headers;
    // Empty when it went to the request's sink.
    QByteArray body;

    bool isSuccess() const { return status >= 200 && status <= 299; }

    // Empty when there is none. Several "Set-Cookie" headers come joined by line feeds.
    QByteArray header(QByteArrayView name) const;

    // The body as UTF-8, from the character set of "Content-Type": by default UTF-8 for JSON and Latin-1 otherwise.
    QByteArray utf8Body() const;
};
