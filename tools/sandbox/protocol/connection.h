// One HTTP/1.1 connection. It is our own because Qt's HTTP server cannot be made to misbehave.
#pragma once

#include "sandbox/protocol/http.h"

#include <QObject>

#include <functional>

class QTcpSocket;

namespace sandbox {

enum class Delivery { Whole, StalledBody, CutOffBody, Dropped };

// Belongs to its socket, which deletes itself when it closes.
class Connection : public QObject
{
public:
    using Handler = std::function<void(const Request &, Connection &)>;

    Connection(QTcpSocket &socket, Handler handler);

    void send(const Response &response, Delivery delivery);

private:
    void read();
    std::optional<Request> takeRequest();

    QTcpSocket &m_socket;
    Handler m_handler;
    QByteArray m_received;
};

} // namespace sandbox
