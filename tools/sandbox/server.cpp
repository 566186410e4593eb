/*
 * Runs a local HTTP server over a shop it owns, and lets the caller bend the answers. Each
 * connection passes its requests to handle(), which records the request, takes at most one fault
 * for it, lets the shop do the work unless the fault brings its own answer, and then sends the
 * answer or keeps it under a hold. The methods that spoil answers only queue a Fault, so they must
 * be called before the request they are meant for. Faults and holds are separate: clearFaults()
 * leaves holds alone, and release() leaves faults alone.
 */
#include "sandbox/server.h"

#include "sandbox/operations/dispatch.h"
#include "sandbox/sample/pharmacy.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace sandbox {

Server::Server(quint16 port) : Server(samplePharmacy(), port) {}

Server::Server(Shop shop, quint16 port) : m_shop(std::make_unique<Shop>(std::move(shop))), m_port(port)
{
    start();
}

Server::Server(const QHostAddress &address)
    : m_shop(std::make_unique<Shop>(samplePharmacy())), m_address(address), m_port(0)
{
    start();
}

Server::~Server() = default;

QUrl Server::site() const
{
    QUrl site;
    site.setScheme("http");
    site.setHost(m_address.toString());
    site.setPort(m_port);
    return site;
}

void Server::stop()
{
    // The sockets it handed out are its children in Qt, so deleting the listener closes them as
    // well.
    m_listener.reset();
    // Bound but not listening, the port refuses every connection, and no other server or client is given it meanwhile.
    if (!m_reserved) {
        m_reserved = std::make_unique<QTcpSocket>();
        m_reserved->bind(m_address, m_port, QAbstractSocket::ReuseAddressHint);
    }
}

void Server::start()
{
    // Both must let go of the port before listen() asks for it again. Calling this on a running
    // server therefore also closes its connections.
    m_listener.reset();
    m_reserved.reset();
    m_listener = std::make_unique<QTcpServer>();
    if (!m_listener->listen(m_address, m_port))
        throw std::runtime_error("The sandbox cannot listen: " + m_listener->errorString().toStdString());
    // If port 0 was asked for, the system has picked one. Storing it gives site() the real number
    // and lets a later start() listen on the same port.
    m_port = m_listener->serverPort();
    QObject::connect(m_listener.get(), &QTcpServer::newConnection, [this] { accept(); });
}

User &Server::user(const QString &name)
{
    return m_shop->user(name.toStdString());
}

QString Server::token(const QString &userName)
{
    return QString::fromStdString(user(userName).token);
}

void Server::revokeToken(const QString &userName)
{
    // The change is made on the shop's user, so token() returns the new value at once too.
    user(userName).token += '0';
}

void Server::demandUpdate(const QString &message, const std::optional<QString> &link)
{
    m_updateDemand = envelope(426, "UnsupportedVersion", message.toStdString(),
                              {{"current_version", "1.0.0"},
                               {"minimum_version", "99.0.0"},
                               {"link", link ? Json(link->toStdString()) : Json()},
                               {"message", message.toStdString()}});
}

std::vector<Request> Server::requests(const QString &operation) const
{
    std::vector<Request> found;
    std::ranges::copy_if(m_requests, std::back_inserter(found),
                         [&](const Request &request) { return request.operation() == operation; });
    return found;
}

Request Server::lastRequest(const QString &operation) const
{
    const std::vector<Request> found = requests(operation);
    if (found.empty())
        throw std::out_of_range("The sandbox got no request for " + operation.toStdString());
    return found.back();
}

void Server::answer(const QString &operation, Response response, int times)
{
    // A fault with a replacement keeps handle() from calling respond(), so the shop stays as it
    // was.
    addFault(operation, {.times = times, .replacement = std::move(response)});
}

void Server::answerData(const QString &operation, const Json &data, int times)
{
    answer(operation, success(data), times);
}

void Server::refuse(const QString &operation, const QString &code, const QString &message, int times)
{
    answer(operation, refusalBy(operation.toStdString(), 417, code.toStdString(), message.toStdString()), times);
}

void Server::redirect(const QString &operation, const QUrl &target, int times)
{
    answer(operation, {.status = 307, .headers = {{"Location", target.toEncoded()}}}, times);
}

void Server::drop(const QString &operation, int times)
{
    // The empty response is never meant to arrive. It only keeps the shop from doing the work;
    // without it this would be bookAndDrop().
    addFault(operation, {.times = times, .replacement = Response(), .delivery = Delivery::Dropped});
}

void Server::bookAndDrop(const QString &operation, int times)
{
    addFault(operation, {.times = times, .delivery = Delivery::Dropped});
}

void Server::bookAndRefuse(const QString &operation, const QString &code, const QString &message, int times)
{
    // Built now and captured by value, because the fault runs after this call has returned. By
    // then the shop has done the work, and only its answer is overwritten.
    const Response refusal = refusalBy(operation.toStdString(), 417, code.toStdString(), message.toStdString());
    addFault(operation, {.times = times, .beforeAnswer = [refusal](Response &response) { response = refusal; }});
}

void Server::stallBody(const QString &operation, int times)
{
    addFault(operation, {.times = times, .delivery = Delivery::StalledBody});
}

void Server::cutOffBody(const QString &operation, int times)
{
    addFault(operation, {.times = times, .delivery = Delivery::CutOffBody});
}

void Server::editData(const QString &operation, std::function<void(Json &data)> edit, int times)
{
    const auto editBody = [edit = std::move(edit)](Response &response) {
        Json body = Json::parse(response.body.toStdString());
        edit(body["message"]["data"]);
        // The response is built anew from the edited body, and only the status is carried over.
        response = jsonResponse(response.status, body);
    };
    addFault(operation, {.times = times, .beforeAnswer = editBody});
}

void Server::interrupt(const QString &operation, std::function<void()> action, int times)
{
    addFault(operation, {.times = times, .beforeAnswer = [action = std::move(action)](Response &) { action(); }});
}

void Server::clearFaults()
{
    m_faults.clear();
    m_updateDemand.reset();
}

void Server::hold(const QString &operation)
{
    // The empty entry is itself the hold, as handle() only asks whether the key exists. Holding an
    // operation twice keeps the answers already waiting.
    m_holds.try_emplace(operation);
}

int Server::heldCount(const QString &operation) const
{
    return m_holds.contains(operation) ? int(m_holds.at(operation).size()) : 0;
}

void Server::release(const QString &operation)
{
    // The entry leaves the map before anything is sent, so a request handled from then on no
    // longer finds this hold. Answers held under anyOperation are released by that name, not by
    // their own operation's.
    if (const auto hold = m_holds.extract(operation))
        std::ranges::for_each(hold.mapped(), &HeldAnswer::send);
}

void Server::releaseNewest(const QString &operation)
{
    if (heldCount(operation) == 0)
        throw std::out_of_range("The sandbox holds no answer of " + operation.toStdString());
    m_holds[operation].back().send();
    m_holds[operation].pop_back();
}

void Server::HeldAnswer::send() const
{
    // The pointer becomes null when the connection is destroyed, for instance by stop(). Its
    // answer is then discarded.
    if (connection)
        connection->send(response, delivery);
}

void Server::accept()
{
    // Several clients may be waiting by the time the signal is handled, so the queue is emptied
    // each time.
    while (QTcpSocket *socket = m_listener->nextPendingConnection())
        new Connection(*socket, std::bind_front(&Server::handle, this));
}

void Server::handle(const Request &request, Connection &connection)
{
    // Recorded before any fault applies, so requests() also shows those whose answer is dropped or
    // replaced.
    m_requests.push_back(request);
    const Fault fault = takeFault(request.operation());
    Response response = fault.replacement ? *fault.replacement : respond(request);
    if (fault.beforeAnswer)
        fault.beforeAnswer(response);
    if (m_answerWatcher)
        m_answerWatcher(request, response, fault.delivery);

    // A hold on the operation itself goes before one on anyOperation, and the answer is kept in
    // just one of them.
    for (const QString &name : {request.operation(), QString(anyOperation)}) {
        if (m_holds.contains(name))
            return m_holds[name].push_back({&connection, response, fault.delivery});
    }
    connection.send(response, fault.delivery);
}

Response Server::respond(const Request &request)
{
    // Signing in carries no such header and so still reaches the shop. A fault with a replacement
    // goes before this demand, since handle() then skips this method.
    if (m_updateDemand && !request.header("Authorization").isEmpty())
        return *m_updateDemand;
    const auto response = dispatch(*m_shop, request);
    if (response)
        return *response;
    m_violations.append(request.operation() + ": " + QString::fromStdString(response.error()));
    return envelope(400, "ProtocolError", m_violations.last().toStdString());
}

void Server::addFault(const QString &operation, Fault fault)
{
    // takeFault() counts down to exactly zero, so a fault that started at zero or below would
    // never leave the queue.
    if (fault.times > 0)
        m_faults[operation].push_back(std::move(fault));
}

// Uses up one turn of one fault. After drop(x, 2) and refuse(x, ...), the first two requests for x
// are dropped and the third is refused. Faults for anyOperation wait until the operation has none
// of its own.
Server::Fault Server::takeFault(const QString &operation)
{
    for (const QString &name : {operation, QString(anyOperation)}) {
        std::deque<Fault> &faults = m_faults[name];
        if (faults.empty())
            continue;
        // Copied, because pop_front() may destroy the original before it is returned.
        const Fault fault = faults.front();
        if (--faults.front().times == 0)
            faults.pop_front();
        return fault;
    }
    return {};
}

} // namespace sandbox
