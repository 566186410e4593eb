/*
 * Logs users in and tells the client about them: their token, the company and their features.
 * logIn finds the user itself, since anyone may call it, and stores a session under the new
 * cookie. userData and userFeatures rely on the user that the call already carries.
 */
#include "sandbox/operations/operation.h"

#include <QUuid>

namespace sandbox {
namespace {

Response logIn(const Call &call)
{
    const std::string name = call.body["usr"];
    const auto user = std::ranges::find_if(
        call.shop.users, [&](const User &candidate) { return candidate.name == name || candidate.email == name; });
    // An unknown name and a wrong password get the same answer. Past this check the user is known
    // to exist and can be read.
    if (user == call.shop.users.end() || call.body["pwd"] != password) {
        return jsonResponse(
            401, {{"message", call.say({"Invalid login credentials", "اسم المستخدم أو كلمة المرور غير صحيحة"})}});
    }

    // Id128 gives 32 hex digits without braces or dashes. The session is stored under the whole
    // "sid=..." text, so a lookup must include the prefix but not the attributes added to the
    // header below.
    const QByteArray cookie = "sid=" + QUuid::createUuid().toByteArray(QUuid::Id128);
    call.shop.sessions[cookie.toStdString()] = user->name;
    Response response = jsonResponse(200, {{"message", "Logged In"}, {"full_name", user->fullName}});
    response.headers.emplace_back("Set-Cookie", "system_user=yes; Path=/");
    response.headers.emplace_back("Set-Cookie", cookie + "; HttpOnly; Path=/; SameSite=Lax");
    return response;
}

Json userData(const Call &call)
{
    const User &user = *call.user;
    return {{"token", user.token}, {"user_id", user.email}, {"email", user.email}, {"full_name", user.fullName}};
}

Json companies(const Call &call)
{
    return Json::array({call.shop.company.english});
}

Json userFeatures(const Call &call)
{
    Json features = Json::array();
    for (const auto &[id, title, totp] : call.user->features) {
        Json feature = call.titled(id, title);
        // The key is sent as null, not left out, when the feature has no totp.
        feature["totp"] = nullptr;
        if (totp)
            feature["totp"] = {{"key", totp->key}, {"interval", totp->interval}, {"needs_auth", totp->needsAuth}};
        features.push_back(feature);
    }
    return {{"features", features}};
}

} // namespace

Operations identityOperations()
{
    using namespace shapes;
    return {
        {.name = "login",
         .verb = Verb::Post,
         .access = Access::Anyone,
         .body = {{"usr", text}, {"pwd", text}},
         .response = logIn},
        {.name = "get_user_data", .verb = Verb::Post, .access = Access::SessionCookie, .data = userData},
        {.name = "get_companies", .data = companies},
        {.name = "get_user_features", .data = userFeatures},
    };
}

} // namespace sandbox
