/*
 * Runs the sandbox's server on a local port and talks to it over a plain socket. start sends one
 * request, status waits for its answer, and openShift does both with a valid request. Tests set
 * faults, hold answers or stop the server beforehand, then compare the status with what the shop
 * and the recorded requests show.
 */
#include "sandbox/server.h"

#include "sandbox/shop/shop.h"
#include "support/base/testing.h"

#include <QTcpSocket>

namespace {

constexpr char opening[] =
    R"({"profile_id":"Main Counter","timestamp":"2026-01-02T03:04:05.000Z","opening_amounts":[]})";

// A bare socket, since an HTTP client would hide some faults by trying again.
class SandboxServer : public testing::Test
{
protected:
    void start(const QByteArray &line, const QByteArray &body = opening, const QByteArray &token = {})
    {
        // Drops the former connection with any unread answer, so that status cannot read an old
        // one.
        socket.abort();
        socket.connectToHost(server.site().host(), server.port());
        // Puts the path in place of the space, so the line may hold just one: "POST open_shift"
        // becomes the verb, the path and the name. The socket keeps what is written until it is
        // connected. An empty token stands for the server's current one.
        socket.write(QByteArray(line).replace(" ", " /api/method/kivo_pos.api.")
                     + " HTTP/1.1\r\nAuthorization: " + (token.isEmpty() ? server.token().toUtf8() : token)
                     + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

    // 0 when the connection ends without an answer.
    int status()
    {
        waitUntil([&] { return socket.canReadLine() || socket.state() == QAbstractSocket::UnconnectedState; });
        // Asks again for a line, since the server may have answered and then closed. The status is
        // the second word of the first line.
        return socket.canReadLine() ? socket.readLine().split(' ').value(1).toInt() : 0;
    }

    int openShift()
    {
        start("POST open_shift");
        return status();
    }

    sandbox::Server server;
    QTcpSocket socket;
};

TEST_F(SandboxServer, NamesHowARequestBreaksTheProtocol)
{
    // Spoils one part of the valid body, so that each case breaks a single rule.
    const auto with = [](const char *part, const char *other) { return QByteArray(opening).replace(part, other); };
    const std::tuple<QByteArray, QByteArray, QString> cases[] = {
        {"GET open_shift", opening, "the verb is not POST"},
        {"POST open_shifts", opening, "no such operation"},
        {"POST open_shift?api_version=1", opening, "query.api_version is unknown"},
        {"GET get_profiles?api_version=2", "", "query.api_version is not 3"},
        {"POST open_shift", "{", "body is not an object"},
        {"POST open_shift", with("profile_id", "profile"), "body.profile is unknown"},
        {"POST open_shift", with("[]", R"([{"amount":3.0}])"), "opening_amounts[0].payment_method is missing"},
        {"POST open_shift", with("[]", R"([{"payment_method":"Cash","amount":3}])"), "amount is not a real number"},
        {"POST open_shift", with("[]", "null"), "opening_amounts is not a list"},
        {"POST open_shift", with("Z", ""), "timestamp is not a UTC timestamp"},
    };
    for (const auto &[line, body, violation] : cases) {
        start(line, body);
        ASSERT_EQ(status(), 400) << violation.toStdString();
        EXPECT_THAT(server.violations().last(), ContainsText(violation));
    }
    // A request that breaks the protocol must not reach the shop.
    EXPECT_TRUE(server.shop().shifts.empty());
}

TEST_F(SandboxServer, FaultsTakeTheirTurnsAndOnlySomeReachTheShop)
{
    // The faults are used up in the order they were set, the first of them for two requests, and
    // the sixth request is answered normally.
    server.answer("open_shift", {.status = 503}, 2);
    server.refuse("open_shift", "No", "no");
    server.drop("open_shift");
    server.bookAndDrop("open_shift");
    for (const int expected : {503, 503, 417, 0, 0, 200})
        EXPECT_EQ(openShift(), expected);
    // One shift comes from bookAndDrop, whose client sees no answer, and one from the last
    // request. The recorded requests count all six.
    EXPECT_EQ(server.shop().shifts.size(), 2u);
    EXPECT_EQ(server.requests("open_shift").size(), 6u);
    EXPECT_EQ(server.lastRequest("open_shift").body, opening);
}

TEST_F(SandboxServer, AHeldAnswerWaitsAndOutlivesItsConnection)
{
    server.hold("open_shift");
    for (const int held : {1, 2}) {
        // The second start aborts the first connection, so one of the two held answers has lost
        // its client. Releasing them must still serve the other.
        start("POST open_shift");
        waitUntil([&] { return server.heldCount("open_shift") == held; });
    }
    // Lets an answer that was sent too early arrive, or the check below would prove nothing.
    processEvents();
    EXPECT_EQ(socket.bytesAvailable(), 0);
    server.release("open_shift");
    EXPECT_EQ(status(), 200);
}

TEST_F(SandboxServer, ShutsClientsOutAndLetsThemBackIn)
{
    // Kept from before the revocation, since start would otherwise send the new token.
    const QByteArray oldToken = server.token().toUtf8();
    server.revokeToken();
    start("POST open_shift", opening, oldToken);
    EXPECT_EQ(status(), 401);

    server.demandUpdate("Too old");
    // 426 and not 401, as openShift already uses the new token.
    EXPECT_EQ(openShift(), 426);
    server.clearFaults();

    server.stop();
    EXPECT_EQ(openShift(), 0);
    server.start();
    EXPECT_EQ(openShift(), 200);
}

// As a free port that is asked for is never one that is bound, no other server and no client can answer in its place.
TEST_F(SandboxServer, KeepsItsPortWhileStopped)
{
    server.stop();
    QTcpSocket other;
    // DontShareAddress asks for the port alone, so the bind fails as long as the stopped server
    // still holds it.
    EXPECT_FALSE(other.bind(QHostAddress::LocalHost, server.port(), QAbstractSocket::DontShareAddress));
    server.start();
    EXPECT_EQ(openShift(), 200);
}

} // namespace
