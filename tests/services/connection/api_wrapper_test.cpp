/*
 * Checks how the wrapper around server calls turns each kind of failure into an error for the
 * caller, a prompt for the user, or both. The tests script the server or the network, run a call
 * through the wrapper and compare its result with what the prompts, the log and the sign-out count
 * recorded. Through callApi the caller gets the error itself, through call a fallback value in its
 * place.
 */
#include "services/connection/api_wrapper.h"

#include "core/localizations.h"
#include "server/identity/identity_client.h"
#include "support/base/captured_log.h"
#include "support/base/testing.h"
#include "support/connection/test_connection.h"

#include <QTcpServer>
#include <QTcpSocket>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct ApiWrapperTest : testing::Test, TestConnection
{
    Task<ApiResult<QStringList>> companies() { return IdentityClient(calls).getCompanies(credentials()); }

    ApiFailure failure() { return resultOf(api.callApi(companies())).error(); }
};

TEST_F(ApiWrapperTest, PassesDataAndRefusalsOnWithoutAWord)
{
    EXPECT_EQ(resultOf(api.callApi(companies()))->data.size(), 1);
    server.refuse("get_companies", "NotAllowed", "No");
    EXPECT_EQ(failure(), (ApiFailure{"NotAllowed", "No"}));
    EXPECT_THAT(prompts.errors, IsEmpty());
}

TEST_F(ApiWrapperTest, SignsOutOn401)
{
    // The body is not JSON, so the status alone must decide. Both ways of calling sign out, which
    // makes two.
    server.answer("get_companies", {.status = 401, .body = "<html>"}, 2);
    EXPECT_EQ(failure(), (ApiFailure{"Unauthorized", valueOf("logged_out_msg")}));
    EXPECT_FALSE(resultOf(api.call(companies(), err("fallback", ""))));
    EXPECT_EQ(logouts, 2);
}

TEST_F(ApiWrapperTest, DemandsAnUpdateOn426WithOrWithoutVersionData)
{
    server.demandUpdate("Get version 2");
    EXPECT_EQ(failure(), (ApiFailure{"ForceUpdate", valueOf("force_update")}));
    // This answer carries no version data, so the second prompt falls back to the general message.
    server.answer("get_companies", sandbox::envelope(426, "Old", "Too old"));
    EXPECT_FALSE(resultOf(api.call(companies(), err("fallback", ""))));
    EXPECT_THAT(prompts.forcedUpdates,
                ElementsAre(ContainsText("Get version 2"), ContainsText(valueOf("force_update"))));
}

TEST_F(ApiWrapperTest, TellsADeadServerFromNoInternet)
{
    clock.run();
    server.stop();
    EXPECT_EQ(failure(), (ApiFailure{"SocketException", ""}));
    connectivity.isReachable = false;
    EXPECT_EQ(failure(), (ApiFailure{"Offline", valueOf("check_network")}));
    // One entry for two failures: the user is told which server does not answer, but gets no error
    // prompt for being offline.
    EXPECT_THAT(prompts.errors, ElementsAre(ContainsText(server.site().authority())));
}

TEST_F(ApiWrapperTest, TakesAFailedTlsHandshakeForBeingOffline)
{
    // As a network's own sign-in page answers in the site's place.
    QTcpServer portal;
    ASSERT_TRUE(portal.listen(QHostAddress::LocalHost));
    QObject::connect(&portal, &QTcpServer::newConnection,
                     [&portal] { portal.nextPendingConnection()->write("HTTP/1.1 302 Found\r\n\r\n"); });
    const QUrl site("https://127.0.0.1:" + QString::number(portal.serverPort()));

    clock.run();
    // Connectivity is not changed here. With a stopped server that gives SocketException, so it is
    // the failed handshake that leads to Offline.
    EXPECT_EQ(resultOf(api.callApi(IdentityClient(calls).getCompanies({site, "token"}))).error(),
              (ApiFailure{"Offline", valueOf("check_network")}));
    EXPECT_THAT(prompts.errors, IsEmpty());
}

TEST_F(ApiWrapperTest, NamesTheTimeOutThatExpired)
{
    server.hold("get_companies");
    auto call = api.callApi(companies());
    waitUntil([&] {
        // Small steps let timeouts of different lengths expire in turn. A single long jump could
        // pass several at once and blur which one ended the call.
        clock.advance(1s);
        return call.isReady();
    });
    EXPECT_EQ(resultOf(std::move(call)).error(),
              (ApiFailure{"Timeout", valueOfFormat("timeout_message_format", {"30"})}));
}

TEST_F(ApiWrapperTest, AsksForSupportWhenAnAnswerCannotBeRead)
{
    const CapturedLog log;
    server.answer("get_companies", {.status = 502, .body = "<html>"});
    EXPECT_EQ(failure(), (ApiFailure{"FormatException", ""}));
    // The 7 at index 1 is not a string. The user only sees the request to call support, so the log
    // has to give the position.
    server.answerData("get_companies", {"Acme", 7});
    EXPECT_EQ(failure(), (ApiFailure{"WireError", ""}));
    EXPECT_THAT(prompts.errors, ElementsAre(valueOf("need_technical_support"), valueOf("need_technical_support")));
    EXPECT_THAT(log.text(), ContainsText("message.data[1]"));
}

TEST_F(ApiWrapperTest, TheLightWrapperOnlyLogsNetworkTrouble)
{
    const CapturedLog log;
    server.stop();
    const auto result =
        resultOf(api.call(IdentityClient(calls).logIn("a", "b", server.site(), "c"), InvalidLoginResult{}));
    // The caller gets nothing but the fallback, so the log is what tells a dead server from a
    // wrong password.
    EXPECT_TRUE(std::holds_alternative<InvalidLoginResult>(result));
    EXPECT_THAT(prompts.errors, IsEmpty());
    EXPECT_THAT(log.text(), ContainsText("SEVERE Call SocketException"));
}

} // namespace
