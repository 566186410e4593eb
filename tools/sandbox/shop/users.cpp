/*
 * Builds a fixed set of sample users whose rights range from none to all the feature groups
 * defined here. sampleUsers picks the groups for each user, and makeUser copies them into that
 * user's own list, so changing one user's features leaves the others as they were. The groups are
 * namespace-scope objects filled at program start, so sampleUsers must not be called from another
 * file's static initializer.
 */
#include "sandbox/shop/users.h"

#include <algorithm>
#include <stdexcept>

namespace sandbox {
namespace {

using Features = std::vector<Feature>;

const Features selling = {
    {"DodoRAV_Sales", {"Sales", "المبيعات"}},
    {"DodoRAV_Quotation", {"Quotations", "عروض الأسعار"}},
};
const Features till = {
    {"DodoRAV_Returns", {"Returns", "المرتجعات"}},
    {"DodoRAV_Return_Invoice", {"Return an invoice", "إرجاع فاتورة"}},
    {"DodoRAV_Payment_Entry", {"Payment entries", "سندات الدفع"}},
    {"DodoRAV_Customer_SOA", {"Statement of account", "كشف حساب العميل"}},
};
const Features stockKeeping = {
    {"DodoRAV_Material_Requests_Inward", {"Inward material requests", "طلبات المواد الواردة"}},
    {"DodoRAV_Material_Requests_Outward", {"Outward material requests", "طلبات المواد الصادرة"}},
    {"DodoRAV_Create_Material_Requests", {"Create material requests", "إنشاء طلبات المواد"}},
};

// Both variants share the same keys and differ only in needsAuth, so codes generated by a user who
// needs none can match those demanded of another.
Features guarded(bool needsAuth)
{
    return {
        {exceedLimitsFeature,
         {"Exceed discount and quantity limits", "تجاوز حدود الخصم والكمية"},
         Totp{.key = "limits-7Q2M9XKD", .needsAuth = needsAuth}},
        {reprintFeature,
         {"Print a receipt again", "إعادة طباعة الإيصال"},
         Totp{.key = "reprint-4HV8C3TN", .needsAuth = needsAuth}},
    };
}

// Email and token are derived from the name, so names must be unique for tokens to tell users
// apart.
User makeUser(const std::string &name, const std::string &fullName, const std::string &role,
              const std::vector<Features> &rights)
{
    User user{.name = name,
              .email = name + "@pharmacy.example",
              .fullName = fullName,
              .role = role,
              .token = "token " + name + ":5f1c9e7a30b2d48"};
    // Features keep the order of the groups, and a group passed twice would appear twice.
    for (const Features &features : rights)
        user.features.insert(user.features.end(), features.begin(), features.end());
    return user;
}

} // namespace

// The reference points into the user's vector, so adding or removing features can invalidate it. A
// missing feature throws a standard exception, not a refusal meant for the client.
Feature &User::feature(const std::string &id)
{
    const auto found = std::ranges::find(features, id, &Feature::id);
    if (found == features.end())
        throw std::out_of_range(name + " lacks the feature " + id);
    return *found;
}

void User::removeFeature(const std::string &id)
{
    // Does nothing if the user lacks the feature.
    std::erase_if(features, [&](const Feature &feature) { return feature.id == id; });
}

std::vector<User> sampleUsers()
{
    return {
        makeUser("cashier", "Layla Hassan", "every module; overrides need a supervisor's code",
                 {selling, till, stockKeeping, guarded(true)}),
        makeUser("supervisor", "Omar Al-Farsi", "every module; generates the codes",
                 {selling, till, stockKeeping, guarded(false)}),
        makeUser("sales", "Noura Saleh", "sales and quotations; no overrides", {selling}),
        makeUser("stock", "Yousef Karim", "material requests", {stockKeeping}),
        makeUser("guest", "Sami Nasser", "no rights at all", {}),
    };
}

} // namespace sandbox
