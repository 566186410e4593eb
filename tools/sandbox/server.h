// A stand-in for the shop's server on the loopback address: it records what it gets and can be told to fail.
#pragma once

#include "sandbox/protocol/connection.h"
#include "sandbox/shop/users.h"

#include <QHostAddress>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <limits>
#include <map>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace sandbox {

struct Shop;

// As a number of times: until clearFaults().
inline constexpr int always = std::numeric_limits<int>::max();
// As the operation of a fault or a hold.
inline constexpr char anyOperation[] = "*";

// Runs on the event loop of the thread that made it. Operations are named as Request::operation() names them.
class Server
{
    Q_DISABLE_COPY_MOVE(Server)

public:
    // Listens at once, with the sample pharmacy; port 0 is any free one. Throws when it cannot listen.
    explicit Server(quint16 port = 0);
    Server(Shop shop, quint16 port);
    // On another address of this machine, as an IPv6 one.
    explicit Server(const QHostAddress &address);
    ~Server();

    quint16 port() const { return m_port; }
    QUrl site() const;

    // Closes every connection and refuses new ones until start(), which keeps the port and the shop.
    void stop();
    void start();

    Shop &shop() { return *m_shop; }
    User &user(const QString &name);
    QString token(const QString &userName = "cashier");
    // The old token gets 401 from now on. Signing in gives the new one.
    void revokeToken(const QString &userName = "cashier");
    // Everything but signing in gets 426 until clearFaults().
    void demandUpdate(const QString &message, const std::optional<QString> &link = std::nullopt);

    const std::vector<Request> &requests() const { return m_requests; }
    std::vector<Request> requests(const QString &operation) const;
    // Throws when there is none.
    Request lastRequest(const QString &operation) const;
    // How requests broke the protocol. Each was answered with 400.
    const QStringList &violations() const { return m_violations; }
    void clearRequests() { m_requests.clear(); }
    // Sees each answer as it leaves, after the faults, with the way it is delivered. A held answer is seen when held.
    using AnswerWatcher = std::function<void(const Request &, const Response &, Delivery)>;
    void watchAnswers(AnswerWatcher watcher) { m_answerWatcher = std::move(watcher); }

    // The faults of an operation take their turns in the order given. With these the shop never sees the request:
    void answer(const QString &operation, Response response, int times = 1);
    void answerData(const QString &operation, const Json &data, int times = 1);
    void refuse(const QString &operation, const QString &code, const QString &message, int times = 1);
    void redirect(const QString &operation, const QUrl &target, int times = 1);
    void drop(const QString &operation, int times = 1);

    // With these it does the work, and then something happens to its answer:
    void bookAndDrop(const QString &operation, int times = 1);
    // As refuse() does, as if something had failed after the booking.
    void bookAndRefuse(const QString &operation, const QString &code, const QString &message, int times = 1);
    void stallBody(const QString &operation, int times = 1);
    void cutOffBody(const QString &operation, int times = 1);
    void editData(const QString &operation, std::function<void(Json &data)> edit, int times = 1);
    // The action runs between the work and its answer.
    void interrupt(const QString &operation, std::function<void()> action, int times = 1);

    void clearFaults();

    // Requests are dealt with as they arrive, but their answers are kept back.
    void hold(const QString &operation);
    int heldCount(const QString &operation) const;
    // Sends what was kept back, oldest first, and ends the hold.
    void release(const QString &operation);
    // Lets the latest answer overtake the others. The hold goes on.
    void releaseNewest(const QString &operation);

private:
    struct Fault
    {
        int times = 1;
        std::optional<Response> replacement;
        std::function<void(Response &)> beforeAnswer;
        Delivery delivery = Delivery::Whole;
    };

    struct HeldAnswer
    {
        QPointer<Connection> connection;
        Response response;
        Delivery delivery;

        void send() const;
    };

    void accept();
    void handle(const Request &request, Connection &connection);
    Response respond(const Request &request);
    void addFault(const QString &operation, Fault fault);
    Fault takeFault(const QString &operation);

    std::unique_ptr<Shop> m_shop;
    QHostAddress m_address = QHostAddress::LocalHost;
    quint16 m_port;
    std::vector<Request> m_requests;
    QStringList m_violations;
    std::optional<Response> m_updateDemand;
    std::map<QString, std::deque<Fault>> m_faults;
    std::map<QString, std::vector<HeldAnswer>> m_holds;
    std::unique_ptr<QTcpServer> m_listener;
    // Holds the port while stopped.
    std::unique_ptr<QTcpSocket> m_reserved;
    AnswerWatcher m_answerWatcher;
};

} // namespace sandbox
