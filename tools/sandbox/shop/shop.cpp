#include "sandbox/shop/shop.h"

#include <algorithm>

namespace sandbox {

User &Shop::user(const std::string &name)
{
    const auto found = std::ranges::find(users, name, &User::name);
    if (found == users.end())
        throw notFound(name);
    return *found;
}

Shop samplePharmacy()
{
    return {.company = {"Al Waha Pharmacy", "صيدلية الواحة"}, .users = sampleUsers()};
}

} // namespace sandbox
