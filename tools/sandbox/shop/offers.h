// Which offers a sale qualifies for, and what they do to it.
#pragma once

#include "sandbox/shop/shop.h"

namespace sandbox {

bool qualifies(const Sale &sale, const Offer &offer);

// Undoes what offers did to lines that a client sends back, leaving what the customer asked for.
std::vector<SaleLine> withoutOffers(const std::vector<SaleLine> &lines);

// The lines must be without offers. Free lines are added after them.
void applyOffers(Shop &shop, Sale &sale);

} // namespace sandbox
