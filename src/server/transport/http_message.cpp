/*
 * Compares the origins of addresses, and finds and decodes what an HTTP answer holds; utf8Body()
 * relies on header() for the character set.
 */
#include "server/transport/http_message.h"

#include <QRegularExpression>
#include <QStringDecoder>

bool isSameOrigin(const QUrl &url, const QUrl &other)
{
    // One default serves both addresses because their schemes must be equal anyway: https without
    // a port matches https on port 443.
    const int defaultPort = url.scheme() == "https" ? 443 : 80;
    return url.scheme() == other.scheme() && url.host() == other.host()
           && url.port(defaultPort) == other.port(defaultPort);
}

QByteArray HttpResponse::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QByteArray HttpResponse::utf8Body() const
{
    static const QRegularExpression parameter(R"(;\s*charset="?([^";\s]+))");
    const QString type = QString::fromLatin1(header("Content-Type")).toLower();
    const QByteArray charset = parameter.match(type).captured(1).toLatin1();
    // A character set that Qt does not know falls back in the same way as a missing one.
    const auto encoding =
        QStringConverter::encodingForName(charset.constData())
            .value_or(type.startsWith("application/json") ? QStringConverter::Utf8 : QStringConverter::Latin1);
    if (encoding == QStringConverter::Utf8)
        return body;
    return QString(QStringDecoder(encoding).decode(body)).toUtf8();
}
