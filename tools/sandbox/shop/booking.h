// Making a priced sale final: its stock, its payments and its line in the ledger.
#pragma once

#include "sandbox/shop/shop.h"

namespace sandbox {

// Refuses a sale whose goods are not there, have expired or were sold already.
void checkStock(const Shop &shop, const Sale &sale);

// Books the sale and gives its invoice; for an order, that is a new one. Cash beyond what is due is change.
Sale &book(Shop &shop, Sale sale, Amounts payments, bool wasOffline = false);

} // namespace sandbox
