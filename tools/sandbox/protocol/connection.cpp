/*
 * Reads HTTP/1.1 requests from a socket, passes each complete one to a handler, and writes
 * responses that can be broken on purpose. Bytes gather in m_received until a head and the body it
 * announces are there, so a request may come in pieces and several may come at once. The handler
 * receives the connection with the request and answers through send().
 */
#include "sandbox/protocol/connection.h"

#include <QTcpSocket>

namespace sandbox {
namespace {

QByteArray headOf(const Response &response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + (response.status < 400 ? " OK" : " Error");
    for (const auto &[name, value] : response.headers)
        head += "\r\n" + name + ": " + value;
    return head + "\r\nContent-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n";
}

} // namespace

Connection::Connection(QTcpSocket &socket, Handler handler)
    : QObject(&socket), m_socket(socket), m_handler(std::move(handler))
{
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(&m_socket, &QTcpSocket::readyRead, this, &Connection::read);
    // The signal comes from the socket itself, so it must not be deleted before control has
    // returned from it.
    connect(&m_socket, &QTcpSocket::disconnected, &m_socket, &QObject::deleteLater);
}

void Connection::send(const Response &response, Delivery delivery)
{
    // The client may have gone before its answer was ready.
    if (m_socket.state() != QAbstractSocket::ConnectedState)
        return;
    if (delivery == Delivery::Dropped)
        return m_socket.abort();

    m_socket.write(headOf(response));
    // The head has already announced the full length. Of a 101-byte body only 50 bytes go out;
    // with StalledBody the connection then stays open, and the client waits for the other 51.
    m_socket.write(delivery == Delivery::Whole ? response.body : response.body.left(response.body.size() / 2));
    // Unlike abort(), this still sends what has been written before it closes.
    if (delivery == Delivery::CutOffBody)
        m_socket.disconnectFromHost();
}

void Connection::read()
{
    m_received += m_socket.readAll();
    // Anything else, such as the start of a TLS handshake, would be waited on for ever.
    if (!m_received.isEmpty() && (m_received.front() < 'A' || m_received.front() > 'Z'))
        return m_socket.abort();
    while (const auto request = takeRequest())
        m_handler(*request, *this);
}

std::optional<Request> Connection::takeRequest()
{
    const qsizetype headEnd = m_received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;

    // The lines really end in "\r\n", so a '\r' stays at the end of all but the last; trimmed()
    // takes it off the header values.
    QByteArrayList lines = m_received.left(headEnd).split('\n');
    const QByteArrayList start = lines.takeFirst().split(' ');
    Request request{.verb = start.value(0), .address = start.value(1)};
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        request.headers.emplace_back(line.left(colon), line.mid(colon + 1).trimmed());
    }

    const qsizetype bodyStart = headEnd + 4;
    // A missing or unreadable length counts as 0, which gives an empty body.
    const qsizetype length = request.header("Content-Length").toUInt();
    // Nothing has been removed yet, so the head is simply parsed again when more bytes arrive.
    if (m_received.size() < bodyStart + length)
        return std::nullopt;
    request.body = m_received.mid(bodyStart, length);
    m_received.remove(0, bodyStart + length);
    return request;
}

} // namespace sandbox
