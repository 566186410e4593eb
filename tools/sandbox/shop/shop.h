// Everything the sandbox's shop knows. Tests may read and change all of it between requests.
#pragma once

#include "sandbox/shop/users.h"

#include <map>

namespace sandbox {

struct Shop
{
    Wording company;
    std::vector<User> users;
    // The user's name for each session cookie.
    std::map<std::string, std::string> sessions;

    User &user(const std::string &name);
};

Shop samplePharmacy();

} // namespace sandbox
