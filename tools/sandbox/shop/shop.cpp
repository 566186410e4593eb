/*
 * Looks up and changes the shop's shared records, numbers new ones, and adds up what a shift or a
 * customer owes from the ledger and the sales. The totals are computed afresh on each call, so
 * they follow direct changes to the records.
 */
#include "sandbox/shop/shop.h"

namespace sandbox {

User &Shop::user(const std::string &name)
{
    const auto found = std::ranges::find(users, name, &User::name);
    if (found == users.end())
        throw notFound(name);
    return *found;
}

void Shop::set(const std::string &key, const Json &value)
{
    for (Profile &profile : profiles)
        profile.settings.at(key) = value;
}

std::string Shop::nextId(const std::string &prefix)
{
    // A new prefix starts at 0 and is raised first, giving 00001. Five digits are a minimum width,
    // so 100000 is simply longer.
    return prefix + QString("-%1").arg(++series[prefix], 5, 10, QChar('0')).toStdString();
}

Shift &Shop::openShift(const std::string &profileId, const std::string &userName)
{
    // An unknown profile or user throws here, before a shift number is used up.
    Shift shift{.profile = profile(profileId).id, .user = user(userName).name, .opened = now()};
    shift.id = nextId("SHIFT");
    return shifts.emplace_back(std::move(shift));
}

Shift &Shop::currentShift(const std::string &id)
{
    // An invalid time can never lie before the closing, so a closed shift is always refused.
    return shiftOfOfflineSale(id, QDateTime());
}

Shift &Shop::shift(const std::string &id)
{
    // The adopted shift opens on the first profile, then takes the requested id in place of its
    // generated one.
    if (adoptsUnknownShifts && std::ranges::count(shifts, id, &Shift::id) == 0)
        openShift(profiles.front().id).id = id;
    return withId(shifts, id);
}

Shift &Shop::shiftOfOfflineSale(const std::string &id, const QDateTime &made)
{
    Shift &shift = this->shift(id);
    // A sale made at the very moment of closing is still accepted.
    if (shift.closed.isValid() && !(made.isValid() && made <= shift.closed))
        throw Refusal{{"The shift " + id + " is closed", "الوردية " + id + " مغلقة"}};
    return shift;
}

Amounts Shop::expectedAmounts(const Shift &shift) const
{
    Amounts expected = shift.openingAmounts;
    for (const Booking &booking : ledger) {
        if (booking.shift != shift.id)
            continue;
        for (const auto &[method, amount] : booking.payments)
            expected[method] = rounded(expected[method] + amount);
    }
    return expected;
}

double Shop::totalUnpaid(const std::string &customer) const
{
    // The deposit counts against the debt, so the result is negative when the deposit is larger.
    double total = -customers[customer].deposit;
    for (const Sale &sale : sales) {
        if (sale.isBooked() && sale.customer == customer)
            total += sale.outstanding;
    }
    return rounded(total);
}

} // namespace sandbox
