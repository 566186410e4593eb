/*
 * Turns the shop's texts and lookups into what goes over the wire. The titled functions build on
 * say, which takes the language from the request, and url takes the host from it.
 */
#include "sandbox/operations/operation.h"

namespace sandbox {

const std::string &Call::say(const Wording &wording) const
{
    // Arabic is used when the header starts with ar, as in ar-SA, and the text has an Arabic form;
    // otherwise English. The reference points into wording, which has to outlive it.
    return request.header("Accept-Language").startsWith("ar") && !wording.arabic.empty() ? wording.arabic
                                                                                         : wording.english;
}

Json Call::titled(const std::string &id, const Wording &title) const
{
    return {{"id", id}, {"title", say(title)}};
}

Json Call::titled(const Lookup &lookup, const std::string &id) const
{
    return id.empty() ? Json() : titled(id, withId(lookup, id).title);
}

Json Call::titled(const Lookup &lookup) const
{
    Json list = Json::array();
    for (const auto &[id, title] : lookup)
        list.push_back(titled(id, title));
    return list;
}

std::string Call::parameter(const std::string &key) const
{
    return query.value(key, "");
}

std::string Call::url(const std::string &path) const
{
    return "http://" + request.header("Host").toStdString() + path;
}

Json textOrNull(const std::string &text)
{
    return text.empty() ? Json() : Json(text);
}

std::string textOf(const Json &value)
{
    return value.is_null() ? std::string() : value.get<std::string>();
}

} // namespace sandbox
