/*
 * Lets users ask for the deletion of their own account, see whether they have, and take it back.
 * The whole state is willDeleteAt in the user's record, where an empty text means that nothing was
 * requested; no handler here removes the account. All three use call.user, so none may be opened
 * to Access::Anyone, which leaves it null.
 */
#include "sandbox/operations/records.h"

namespace sandbox {
namespace {

Json deletionMasterData(const Call &call)
{
    const AccountDeletion &deletion = call.user->deletion;
    return {{"delete_after_days", deletion.afterDays},
            {"deletion_reasons", arrayOf(deletion.reasons, [&](const Wording &reason) { return call.say(reason); })},
            {"has_deletion_request", !deletion.willDeleteAt.empty()},
            {"enable_user_deletion_request", deletion.isAllowed},
            {"will_delete_at", deletion.willDeleteAt}};
}

Json requestDeletion(const Call &call)
{
    AccountDeletion &deletion = call.user->deletion;
    if (!deletion.isAllowed)
        throw Refusal{{"This account cannot be deleted.", "لا يمكن حذف هذا الحساب."}};
    // Asking again replaces the time. With 7 days, a request at 10:00 UTC on the 1st gives
    // 10:00:00 on the 8th.
    deletion.willDeleteAt =
        call.shop.now().toUTC().addDays(deletion.afterDays).toString("yyyy-MM-dd HH:mm:ss").toStdString();
    return {{"will_delete_at", deletion.willDeleteAt}};
}

Json cancelDeletion(const Call &call)
{
    // Clears the time and tests the old one in a single step; if it was empty already, nothing has
    // changed when the refusal is thrown.
    if (std::exchange(call.user->deletion.willDeleteAt, {}).empty())
        throw Refusal{{"No deletion has been requested.", "لا يوجد طلب لحذف الحساب."}};
    return Json::object();
}

} // namespace

Operations accountDeletionOperations()
{
    using namespace shapes;
    return {
        {.name = "get_user_deletion_master_data", .data = deletionMasterData},
        {.name = "request_user_deletion", .verb = Verb::Post, .body = {{"reason", text}}, .data = requestDeletion},
        {.name = "cancel_user_deletion", .verb = Verb::Post, .data = cancelDeletion},
    };
}

} // namespace sandbox
