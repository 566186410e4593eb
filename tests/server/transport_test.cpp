/*
 * Drives the transport through OperationClient and ApiCalls against a sandbox server, covering
 * headers, retries, timeouts, redirects, downloads and the forms of an answer. Requests cross a
 * real connection while timeouts and pauses run on a manual clock. A test therefore waits until a
 * request or an alarm is there and only then advances the clock. Scripted answers are used up in
 * order, so how many are queued decides which attempt sees what.
 */
#include "core/localizations.h"
#include "sandbox/server.h"
#include "server/api_errors.h"
#include "server/operation_client.h"
#include "server/transport/http_client.h"
#include "support/base/captured_log.h"
#include "support/base/manual_clock.h"
#include "support/base/testing.h"

#include <QBuffer>
#include <QThread>

namespace {

constexpr auto anyCall = sandbox::anyOperation;

struct Transport : testing::Test
{
    Task<ApiResult<Json>> post() { return operations.post<Json>({"book", "book"}, {{"total", 3.0}}); }

    // Lets the pause before the next attempt pass, which must be as long as given.
    void passPause(std::chrono::milliseconds pause)
    {
        // The failed answer arrives in its own time, and the alarm is set only after that.
        // Advancing sooner would move the clock before the pause had begun.
        waitUntil([&] { return clock.nextAlarm() == pause; }, "the pause before a retry");
        clock.advance(pause);
    }

    void waitForRequests(std::size_t count)
    {
        waitUntil([&] { return server.requests().size() == count; });
    }

    sandbox::Server server;
    ManualClock clock;
    ApiCalls calls{clock};
    Credentials credentials{server.site().resolved(QUrl("/app/pos/")), server.token()};
    OperationClient operations{calls, credentials, makeLogger("Test")};
};

TEST_F(Transport, SendsTheCommonHeadersAndAnEncodedQueryToTheRootOfTheSite)
{
    AppLocalizations::instance().setLanguage("ar");
    // Both answers set a cookie, and the second request must still go out without one.
    server.answer(anyCall, {.headers = {{"Set-Cookie", "sid=1"}}, .body = sandbox::success(1).body}, 2);
    // A search query writes an empty value as the bare key "search", while the plain query below
    // writes "id=".
    resultOf(operations.get<Json>({"find", "find", Query::forSearch().add("search", "").add("offset", 0)}));
    // A space becomes "+", so a real plus must become %2B. The percent sign is escaped too, which
    // turns "%41" into %2541 and keeps it from being read as an "A". The é is sent as its two
    // UTF-8 bytes.
    resultOf(operations.remove<Json>({"drop", "drop", Query().add("phone", "+966 5&a=/~%41é").add("id", "")}));

    EXPECT_EQ(server.requests().front().address, "/api/method/kivo_pos.api.find?search&offset=0");
    const sandbox::Request request = server.requests().back();
    EXPECT_EQ(request.verb + ' ' + request.address,
              "DELETE /api/method/kivo_pos.api.drop?phone=%2B966+5%26a%3D%2F~%2541%C3%A9&id=");
    const sandbox::Headers expected{{"Content-Type", "application/json"},
                                    {"Accept", "application/json"},
                                    {"x-client-name", "DodoRAV"},
                                    {"x-client-platform", "Windows"},
                                    {"Authorization", server.token().toUtf8()},
                                    {"Accept-Language", "ar"},
                                    {"Cookie", ""}};
    for (const auto &[name, value] : expected)
        EXPECT_EQ(request.header(name), value) << name.toStdString();
    EXPECT_NE(request.header("x-request-id"), server.requests().front().header("x-request-id"));
}

TEST_F(Transport, RepeatsTheIdenticalRequestWhileTheServerIsUnavailable)
{
    server.answer(anyCall, {.status = 503}, 2);
    // The data is false on purpose: a value that tests as false is still an answer and not a lack
    // of one.
    server.answerData(anyCall, false);
    auto call = post();
    passPause(500ms);
    passPause(750ms);

    EXPECT_EQ(resultOf(std::move(call))->data, false);
    ASSERT_EQ(server.requests().size(), 3);
    for (const sandbox::Request &request : server.requests()) {
        EXPECT_EQ(request.body, R"({"total":3.0})");
        // The headers include x-request-id, so repeated attempts share one id, whereas separate
        // calls have different ones.
        EXPECT_EQ(request.headers, server.requests().front().headers);
    }
}

TEST_F(Transport, SendsAPostAtMostFourTimes)
{
    // Four attempts use up these four answers, so the dropped connections begin with the second
    // call. Each pause is one and a half times the one before: 500, 750 and 1125 ms.
    server.answer(anyCall, sandbox::envelope(503, "Busy", "Later"), 4);
    server.drop(anyCall, sandbox::always);
    auto unavailable = post();
    for (const auto pause : {500ms, 750ms, 1125ms})
        passPause(pause);
    // When the last attempt is also answered with 503, the caller gets the server's own code and
    // message. A lost connection has no answer to pass on and throws instead.
    EXPECT_EQ(resultOf(std::move(unavailable)).error(), (ApiFailure{"Busy", "Later"}));

    auto dropped = post();
    for (const auto pause : {500ms, 750ms, 1125ms})
        passPause(pause);
    EXPECT_THROW(resultOf(std::move(dropped)), SocketException);
    EXPECT_EQ(server.requests().size(), 8);
}

TEST_F(Transport, SendsALargeBodyWholeAndOnceEvenWhenChallenged)
{
    const Json body{{"notes", std::string(300'000, 'x')}};
    // A challenge like this can make a network library send the request again with credentials.
    // Here it must end the call after one request.
    server.answer(anyCall, {.status = 401, .headers = {{"WWW-Authenticate", R"(Basic realm="shop")"}}});
    EXPECT_THROW(resultOf(operations.post<Json>({"book", "book"}, body)), UnauthorizedException);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests().front().json() == body);
}

TEST_F(Transport, WaitsLongerAtEachAttempt)
{
    server.hold(anyCall);
    server.answerData(anyCall, 1, sandbox::always);
    auto call = post();
    std::size_t sent = 0;
    // The timeouts grow to 10, 20 and 30 seconds, and the fourth attempt stays at 30. Each round
    // waits for the request, lets its timeout pass and then the pause before the next.
    for (const auto [timeout, pause] : {std::pair{10s, 500ms}, {20s, 750ms}, {30s, 1125ms}}) {
        waitForRequests(++sent);
        EXPECT_EQ(clock.nextAlarm(), timeout);
        clock.advance(timeout);
        passPause(pause);
    }
    waitForRequests(4);
    clock.advance(30s);
    EXPECT_THAT([&] { resultOf(std::move(call)); },
                testing::ThrowsMessage<TimeoutException>("Request timed out after 30 seconds (attempt 4)"));
}

TEST_F(Transport, ABodyThatStallsOrBreaksOffFailsAndIsNotAskedForAgain)
{
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    server.stallBody("get_companies");
    auto stalled = calls.download(credentials, operationUrl(server.site(), "get_companies"), &sink);
    // Waits for the first bytes, so that the timeout strikes in the middle of the body and not
    // before the answer has begun.
    waitUntil([&] { return sink.size() > 0; });
    clock.advance(downloadTimeout);
    EXPECT_THROW(resultOf(std::move(stalled)), TimeoutException);

    server.cutOffBody("get_companies");
    EXPECT_THROW(resultOf(operations.get<Json>({"companies", "get_companies"})), SocketException);
    // One request for each of the two calls, so neither was repeated.
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(Transport, TheTokenStaysWithTheSite)
{
    sandbox::Server stranger;
    stranger.answer("/files/a", {.body = "A"}, 2);
    server.redirect("/files/moved", QUrl("/files/away"));
    server.redirect("/files/away", stranger.site().resolved(QUrl("/files/a")));
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    // Goes from /files/moved to /files/away on the same site, where the token is still sent, and
    // from there to the other server, where it must be dropped. The next download asks the other
    // server directly.
    resultOf(calls.download(credentials, QUrl("/files/moved"), &sink));
    resultOf(calls.download(credentials, stranger.site().resolved(QUrl("/files/a")), &sink));

    // One "A" from each download; the redirects add nothing to the sink.
    EXPECT_EQ(sink.data(), "AA");
    EXPECT_EQ(server.lastRequest("/files/away").header("Authorization"), server.token().toUtf8());
    for (const sandbox::Request &request : stranger.requests())
        EXPECT_EQ(request.header("Authorization"), "");
}

// Notes how much of an answer each write brings, and holds up the window at the first, as a busy one would, while the
// rest of the answer comes in.
class SlowSink : public QIODevice
{
public:
    qint64 largestWrite = 0;
    qint64 written = 0;

private:
    // Nothing can be read from this device, which QIODevice expects to be told by -1.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override
    {
        // Only the first write sleeps, which gives the network time to pile up data that a
        // careless reader would then pass on in one piece.
        if (written == 0)
            QThread::msleep(300);
        largestWrite = std::max(largestWrite, size);
        written += size;
        // Reports the whole piece as taken, since a smaller number would mean a partial write.
        return size;
    }
};

TEST_F(Transport, TakesOverALargeAnswerAPieceAtATimeWhateverHasComeMeanwhile)
{
    // 16 MiB.
    constexpr qint64 size = 16 << 20;
    server.answer("/files/large", {.body = QByteArray(size, 'x')});
    SlowSink sink;
    sink.open(QIODevice::WriteOnly);
    EXPECT_EQ(resultOf(calls.download(credentials, QUrl("/files/large"), &sink)).status, 200);
    EXPECT_EQ(sink.written, size);
    // A read of the network may go past the limit by a little.
    EXPECT_LT(sink.largestWrite, 2 * readChunkBytes);

    // And whole, where it is kept.
    server.answer("/files/large", {.body = QByteArray(size, 'y')});
    // Without a sink the body is returned in the result. The other letter shows that it belongs to
    // this answer and not to the earlier one.
    EXPECT_EQ(resultOf(calls.download(credentials, QUrl("/files/large"), nullptr)).body, QByteArray(size, 'y'));
}

TEST_F(Transport, RefusesLocalFilesEndlessRedirectsAndASinkThatFails)
{
    // Never opened, so a write to it fails.
    QBuffer closedSink;
    EXPECT_THROW(resultOf(calls.download(credentials, QUrl("file:///etc/passwd"), nullptr)), TransportException);

    server.redirect("/loop", QUrl("/loop"), sandbox::always);
    EXPECT_THROW(resultOf(calls.download(credentials, QUrl("/loop"), nullptr)), TransportException);
    // All six belong to the loop: the first request and five redirects followed. The local file
    // caused no request.
    EXPECT_EQ(server.requests().size(), 6);

    server.answer("/file", {.body = "A"});
    EXPECT_THROW(resultOf(calls.download(credentials, QUrl("/file"), &closedSink)), std::runtime_error);
}

TEST_F(Transport, ReadsEveryFormOfAnswer)
{
    const CapturedLog log;
    // Queues one answer for one call. The 500 and 404 below must not be retried, as a pause would
    // never end on a clock that nobody advances.
    const auto failureOf = [this](sandbox::Response response) {
        server.answer(anyCall, std::move(response));
        return resultOf(post()).error();
    };
    const auto crash = *parseJson(R"({"exception": "Boom", "exc_type": "KeyError"})");
    EXPECT_EQ(failureOf(sandbox::envelope(200, "", "Nothing")), unexpectedResponse());
    // The status decides: 300 is a failure although it brings data, and the 299 further down is a
    // success although it brings an error code.
    EXPECT_EQ(failureOf(sandbox::envelope(300, "Choose", "اختر", 1)), (ApiFailure{"Choose", "اختر"}));
    // An answer without an envelope can still explain itself: exc_type becomes the code and
    // exception the message.
    EXPECT_EQ(failureOf(sandbox::jsonResponse(500, crash)), (ApiFailure{"KeyError", "Boom"}));
    EXPECT_EQ(failureOf(sandbox::jsonResponse(404, Json::object())), unexpectedResponse());
    // The single byte E9 is not valid UTF-8 and is read as Latin-1, which gives é.
    EXPECT_EQ(
        failureOf({500, {{"Content-Type", "text/plain"}}, "{\"exception\": \"\xe9\", \"exc_type\": \"A\"}"}).message,
        "é");
    EXPECT_THAT(log.text(), ContainsText("SEVERE Test book failed with status code 404"));

    // Text that does not parse throws a FormatException. JSON that parses but is no complete
    // envelope throws a WireError in the loop after this one.
    for (const char *notJson : {"", "<html>", R"({"message": {"data")"})
        EXPECT_THROW(failureOf({.body = notJson}), FormatException);
    for (const char *noEnvelope :
         {"[]", R"({"message": "Hi"})", R"({"message": {"data": 1, "message": "", "error_code": ""}})"})
        EXPECT_THROW(failureOf({.body = noEnvelope}), WireError);

    const std::string large(100'000, 'x');
    server.answer(anyCall, sandbox::envelope(299, "Odd", "Still fine", large));
    EXPECT_EQ(resultOf(post())->data, large);
    EXPECT_THROW(failureOf({.body = QByteArray::fromStdString(large)}), FormatException);
}

TEST_F(Transport, ClosingEndsCallsInFlightAndBetweenAttempts)
{
    server.answer(anyCall, {.status = 503}, 2);
    auto pausing = post();
    // The first call has had its 503 and is now between attempts. As the clock stands still it
    // sends nothing more, so the second request awaited below must be the other call's.
    waitUntil([&] { return clock.nextAlarm() == 500ms; });
    server.hold(anyCall);
    auto waiting = post();
    waitForRequests(2);

    calls.close();
    EXPECT_THROW(resultOf(std::move(pausing)), AbortedException);
    EXPECT_THROW(resultOf(std::move(waiting)), AbortedException);
    // A call begun after closing ends in the same way.
    EXPECT_THROW(resultOf(post()), AbortedException);
}

} // namespace
