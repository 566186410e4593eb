// Texts in both of the shop's languages, and the refusal that carries one to the client.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace sandbox {

struct Wording
{
    std::string english;
    std::string arabic;
};

struct Named
{
    std::string id;
    Wording title;
};

using Lookup = std::vector<Named>;

// Thrown by whatever will not do what a request asks, before it has changed anything.
struct Refusal
{
    Wording message;
    std::string code = "ValidationError";
    int status = 417;
};

inline Refusal notFound(const std::string &id)
{
    return {.message = {id + " was not found", "لم يتم العثور على " + id}, .code = "DoesNotExistError", .status = 404};
}

// The record with that id, or a refusal.
template <typename Records>
auto &withId(Records &records, const std::string &id)
{
    const auto found = std::ranges::find(records, id, &Records::value_type::id);
    if (found == records.end())
        throw notFound(id);
    return *found;
}

} // namespace sandbox
