// The people who can sign in to the sandbox, and their rights.
#pragma once

#include "sandbox/shop/wording.h"

#include <optional>
#include <string>
#include <vector>

namespace sandbox {

inline constexpr char password[] = "sandbox";

// The rights that a supervisor's code guards. Exceeding covers both discounts and quantities.
inline constexpr char exceedLimitsFeature[] = "LdmkQMX_Ctazg_Ksplki_Lcq_Yygfnxwo";
inline constexpr char reprintFeature[] = "DodoRAV_Multiple_Printing";

struct Totp
{
    std::string key;
    int interval = 30;
    bool needsAuth = true;
};

struct Feature
{
    std::string id;
    Wording title;
    std::optional<Totp> totp;
};

struct AccountDeletion
{
    bool isAllowed = true;
    int afterDays = 30;
    std::vector<Wording> reasons = {{"I no longer work here", "لم أعد أعمل هنا"},
                                    {"I have another account", "لدي حساب آخر"},
                                    {"Another reason", "سبب آخر"}};
    // UTC, as "yyyy-MM-dd HH:mm:ss"; empty when none is requested.
    std::string willDeleteAt;
};

struct User
{
    // What is typed to sign in. The e-mail address works too, and is the user id that the client is given.
    std::string name;
    std::string email;
    std::string fullName;
    std::string role;
    std::string token;
    std::vector<Feature> features;
    AccountDeletion deletion;

    // Throws when the user lacks it.
    Feature &feature(const std::string &id);
    void removeFeature(const std::string &id);
};

// cashier, supervisor, sales, stock and guest.
std::vector<User> sampleUsers();

} // namespace sandbox
