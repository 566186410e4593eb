/*
 * Takes a message from anyone, signed in or not, refuses types other than the three exact
 * spellings, and answers with a fresh id; the message itself is not kept.
 */
#include "sandbox/operations/operation.h"

namespace sandbox {
namespace {

Json contactUs(const Call &call)
{
    const std::string type = call.body["type"];
    if (type != "Inquiry" && type != "Suggestion" && type != "Complaint")
        throw Refusal{{"There is no such type of message.", "نوع الرسالة غير معروف."}};
    return {{"id", call.shop.nextId("MSG")}};
}

} // namespace

Operations contactOperations()
{
    using namespace shapes;
    return {
        {.name = "contact_us",
         .verb = Verb::Post,
         .access = Access::Anyone,
         .body = {{"email", text}, {"type", text}, {"title", text}, {"details", text}},
         .data = contactUs},
    };
}

} // namespace sandbox
