// The rules that hold a sale back for a supervisor. A test approves one by setting its approval.
#pragma once

#include "sandbox/shop/shop.h"

namespace sandbox {

struct Block
{
    // As the approval lists ask for it.
    std::string reason;
    Wording message;
};

// Why the sale cannot go ahead with that much left unpaid. Refuses what no approval can help.
std::optional<Block> findBlock(Shop &shop, const Sale &sale, double unpaid);

void requestApproval(Sale &sale, const Block &block);

} // namespace sandbox
