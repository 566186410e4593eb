// Texts in both of the shop's languages, and the refusal that carries one to the client.
#pragma once

#include <string>

namespace sandbox {

struct Wording
{
    std::string english;
    std::string arabic;
};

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

} // namespace sandbox
