/*
 * Signs a cashier in against a sandbox server and sorts the outcomes into success, refusal and an
 * invalid site. One sign-in makes two requests, first login and then get_user_data, so the tests
 * spoil either of them to reach the different results. The session id from the login's Set-Cookie
 * header is what the second request sends back as its Cookie.
 */
#include "server/identity/identity_client.h"

#include "core/localizations.h"
#include "sandbox/server.h"
#include "server/api_calls.h"
#include "server/wire.h"
#include "support/base/captured_log.h"
#include "support/base/manual_clock.h"
#include "support/base/testing.h"

using testing::Not;

namespace {

struct Identity : testing::Test
{
    LoginResult logIn(const QString &password = sandbox::password)
    {
        return resultOf(client.logIn("cashier", password, server.site().resolved(QUrl("/app/home")), "till-1"));
    }

    sandbox::Server server;
    ManualClock clock;
    ApiCalls calls{clock};
    IdentityClient client{calls};
};

TEST_F(Identity, SignsInAndFetchesFeaturesWithoutLoggingASecret)
{
    const CapturedLog log;
    const auto user = std::get<SuccessfulLoginResult>(logIn());
    EXPECT_EQ(user.token, server.token());
    EXPECT_EQ(user.fullName.toStdString(), server.user("cashier").fullName);
    EXPECT_EQ(server.lastRequest("login").header("x-request-id"), "");

    const auto features = resultOf(client.getFeatures({server.site(), user.token}))->data.features;
    EXPECT_EQ(fromJson<std::vector<FeatureOut>>(toJson(features)), features);
    const auto guarded = std::ranges::find(features, sandbox::exceedLimitsFeature, &FeatureOut::id);
    // Stops the test here if the feature is absent, since the iterator is dereferenced below for
    // its TOTP key.
    ASSERT_NE(guarded, features.end());

    // The header reads "sid=" followed by the id, so skipping 4 characters leaves the bare id to
    // search the log for.
    const QString sid = server.lastRequest("get_user_data").header("Cookie").mid(4);
    for (const QString &secret : {QString(sandbox::password), user.token, sid, *guarded->totp->key})
        EXPECT_THAT(log.text(), Not(ContainsText(secret)));
}

TEST_F(Identity, ExplainsARefusal)
{
    const auto refusal = [this](const QString &password) {
        return std::get<FailedLoginResult>(logIn(password)).message;
    };
    EXPECT_EQ(refusal("wrong"), "Invalid login credentials");

    // The password is right from here on, so the login passes and the refusal comes from the
    // second request.
    server.refuse("get_user_data", "Disabled", "No till for you");
    EXPECT_EQ(refusal(sandbox::password), "No till for you");

    for (const char *cookie : {"other=1", "sid=a=b; Path=/"}) {
        server.answer("login", {.headers = {{"Set-Cookie", cookie}}, .body = "{}"});
        EXPECT_EQ(refusal(sandbox::password), valueOf("missing_sid"));
    }
}

TEST_F(Identity, ASiteThatAnswersWithoutJsonIsInvalid)
{
    for (const char *operation : {"login", "get_user_data"}) {
        server.answer(operation, {.body = "<html>"});
        EXPECT_TRUE(std::holds_alternative<InvalidLoginResult>(logIn())) << operation;
    }
}

} // namespace
