/*
 * Answers the requests that list the till profiles, open a shift and close it. shiftOperations()
 * ties each operation name to its verb, its body shape and its handler, and the handlers read and
 * change the shifts that the shop keeps. Opening a shift stores the first counted amounts and
 * returns an id, which the closing request has to bring back. Closing then sets the counted sum
 * against the sum that the shop expects.
 */
#include "sandbox/operations/records.h"

namespace sandbox {
namespace {

Json profiles(const Call &call)
{
    // Built once, since every profile below offers the same methods.
    const Json methods = arrayOf(call.shop.paymentMethods, [&](const PaymentMethod &method) -> Json {
        // Any type other than the exact text "Cash" comes out read-only, and so would a newly
        // added type.
        return {{"id", method.id},
                {"title", call.say(method.title)},
                {"type", method.type},
                {"amount", method.openingAmount},
                {"is_read_only", method.type != "Cash"}};
    });
    const auto profileJson = [&](const Profile &profile) -> Json {
        return {{"id", profile.id},
                {"title", call.say(profile.title)},
                {"currency", currencyJson(call)},
                {"payment_methods", methods},
                {"separate_cashier_from_sales_user", profile.separatesCashier},
                {"user", {{"cashier", profile.cashes}, {"sales", profile.sells}}}};
    };
    return {{"profiles", arrayOf(call.shop.profiles, profileJson)}};
}

Json openShift(const Call &call)
{
    // Read before the shift is opened, so that a failure here leaves no open shift behind.
    const Amounts amounts = amountsOf(call.shop, call.body["opening_amounts"], "amount");
    Shift &shift = call.shop.openShift(call.body["profile_id"], call.user->name);
    shift.openingAmounts = amounts;
    return {{"open_shift_id", shift.id}};
}

Json closeShift(const Call &call)
{
    // A till that did not get the answer asks again, and has to learn that the shift is closed, as first counted.
    Shift &shift = call.shop.shift(call.body["open_shift_id"]);
    // An invalid time marks a shift that is still open. A repeated request skips this block, so
    // its amounts are ignored and the closing id stays the one first given.
    if (!shift.closed.isValid()) {
        shift.closingAmounts = amountsOf(call.shop, call.body["closing_amounts"], "amount");
        // The time is the shop's own clock, not the timestamp in the request.
        shift.closed = call.shop.now();
        shift.closingId = call.shop.nextId("CLOSE");
    }

    // Counted minus expected: 480 against 500 gives -20, a shortage. The test against zero below
    // relies on the rounding, since sums of doubles can be off by a tiny fraction.
    const double difference = rounded(sumOf(shift.closingAmounts) - sumOf(call.shop.expectedAmounts(shift)));
    // Without cashes in the profile, a difference goes unreported and warning_message is null.
    const bool warns = difference != 0 && call.shop.profile(shift.profile).cashes;
    const Wording warning = {"The counted amounts differ from the books by " + amountText(difference) + ".",
                             "تختلف المبالغ المعدودة عن السجلات بمقدار " + amountText(difference) + "."};
    return {{"close_shift_id", shift.closingId},
            {"with_warning", warns},
            {"warning_message", warns ? Json(call.say(warning)) : Json()},
            {"pdf", documentUrl(call, "shift", shift.id)}};
}

} // namespace

Operations shiftOperations()
{
    using namespace shapes;
    // Designated initializers must keep the order in which the members are declared; a member left
    // out keeps its default.
    return {
        {.name = "get_profiles", .version = 3, .data = profiles},
        {.name = "open_shift",
         .verb = Verb::Post,
         .body = {{"profile_id", text},
                  {"timestamp", timestamp},
                  {"opening_amounts", listOf(object({{"payment_method", text}, {"amount", real}}))}},
         .data = openShift},
        {.name = "close_shift",
         .verb = Verb::Post,
         .version = 4,
         .body = {{"open_shift_id", text},
                  {"timestamp", timestamp},
                  {"transactions_count", integer},
                  {"payment_entries_count", integer},
                  {"closing_amounts", listOf(object({{"payment_method", text},
                                                     {"amount", real},
                                                     {"transactions_count", integer},
                                                     {"payment_entries_count", integer}}))}},
         .data = closeShift},
    };
}

} // namespace sandbox
