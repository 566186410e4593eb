#include "sandbox/operations/operation.h"

namespace sandbox {

const std::string &Call::say(const Wording &wording) const
{
    return request.header("Accept-Language").startsWith("ar") && !wording.arabic.empty() ? wording.arabic
                                                                                         : wording.english;
}

Json Call::titled(const std::string &id, const Wording &title) const
{
    return {{"id", id}, {"title", say(title)}};
}

std::string Call::url(const std::string &path) const
{
    return "http://" + request.header("Host").toStdString() + path;
}

} // namespace sandbox
