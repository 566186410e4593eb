/*
 * Signs a user in and fetches the companies and features open to that user. Signing in takes two
 * requests: logIn() posts the name and password and takes the session id from the answer's cookie,
 * then getUserData() trades that id for the token and the user's details. Both go through
 * sendPlain(), so each is tried once and its status is judged here. The other calls already have
 * Credentials and leave their work to OperationClient.
 */
#include "server/identity/identity_client.h"

#include "core/localizations.h"
#include "core/stopwatch.h"
#include "server/api_errors.h"
#include "server/operation_client.h"

namespace {

// The sign-in screen stops waiting sooner; this only frees the connection.
constexpr auto abandonAfter = 2min;

Logger logger()
{
    return makeLogger("IdentityClient");
}

// The credentials name only the site, because there is no token until getUserData() has succeeded.
HttpRequest signInRequest(const QUrl &site, const QUrl &url, const Json &body)
{
    return {.verb = "POST",
            .url = url,
            .headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}},
            .body = encodeJson(body),
            .credentials = {.site = site},
            .timeout = abandonAfter};
}

// Several cookies may arrive in one value, parted by line breaks, so these are treated like the
// semicolons between attributes: "a=1; Path=/", a line break and "sid=abc; Path=/" give "abc". The
// first "sid" with a value decides, and "sid=a=b" gives nothing.
std::optional<QByteArray> extractSid(const HttpResponse &response)
{
    for (const QByteArray &piece : response.header("Set-Cookie").replace('\n', ';').split(';')) {
        const QByteArrayList parts = piece.trimmed().split('=');
        if (parts.size() > 1 && parts.first() == "sid")
            return parts.size() == 2 ? std::optional(parts.last()) : std::nullopt;
    }
    return std::nullopt;
}

// The site and the session id are taken by value, because a coroutine's reference parameters could
// dangle while it waits. The ApiCalls must outlive the task.
Task<LoginResult> getUserData(ApiCalls *calls, QUrl site, QByteArray sid)
{
    logger().info("Retrieving user data");
    HttpRequest request = signInRequest(site, operationUrl(site, "get_user_data"), Json::object());
    request.headers.append({"Cookie", "sid=" + sid});
    const HttpResponse response = co_await calls->sendPlain(request);

    std::optional<SuccessfulLoginResult> user;
    // The envelope is read before the status is checked, since a refusal has its message there
    // too. The user stays unset when the envelope has no data.
    const QString message = readEnvelope(decodeBody(response), [&user](const Json &data) {
        Wire wire = Wire::reading(data);
        user.emplace();
        wire.field("token", user->token);
        wire.field("user_id", user->userId);
        wire.field("email", user->email);
        wire.field("full_name", user->fullName);
    });
    if (response.status != 200) {
        logger().info(QString("Retrieving user data failed with status code: %1").arg(response.status));
        co_return FailedLoginResult{message};
    }
    if (!user)
        throw WireError("the answer holds no user data");
    co_return *user;
}

} // namespace

Task<LoginResult> IdentityClient::logIn(QString userId, QString password, QUrl site, QString deviceId) const
{
    // Taken before the first wait, so that the rest of the coroutine does not need this object.
    ApiCalls *calls = &m_calls;
    logger().info(
        QString("'%1' logging in to site '%2' with device '%3'").arg(userId, site.toDisplayString(), deviceId));
    const Stopwatch stopwatch;
    const HttpRequest request =
        signInRequest(site, site.resolved(QUrl("/api/method/login")), {{"usr", userId}, {"pwd", password}});
    const HttpResponse response = co_await calls->sendPlain(request);

    try {
        const Json body = decodeBody(response);
        Wire wire = Wire::reading(body);
        // Reported for a refused sign-in as well, but not when the body is not JSON. The time
        // covers the first request only.
        AppCenterEvents::trackLogin(stopwatch.elapsed());

        if (response.status != 200) {
            FailedLoginResult refusal;
            wire.field("message", refusal.message);
            co_return refusal;
        }
        const auto sid = extractSid(response);
        if (!sid)
            co_return FailedLoginResult{valueOf("missing_sid")};
        // Awaited inside the try block, so that a body from the second request that is not JSON
        // also gives InvalidLoginResult.
        co_return co_await getUserData(calls, site, *sid);
    } catch (const FormatException &) {
        co_return InvalidLoginResult{};
    }
}

Task<ApiResult<QStringList>> IdentityClient::getCompanies(Credentials credentials) const
{
    return OperationClient(m_calls, std::move(credentials), logger())
        .get<QStringList>({"getCompanies", "get_companies"});
}

Task<ApiResult<GetFeaturesOut>> IdentityClient::getFeatures(Credentials credentials) const
{
    // The answer can hold the keys of supervisor codes, so its body is kept out of the log.
    return OperationClient(m_calls, std::move(credentials), logger())
        .get<GetFeaturesOut>({.name = "getFeatures", .method = "get_user_features", .isAnswerSecret = true});
}
