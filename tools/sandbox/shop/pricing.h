// Turns the cart that a client sends into a priced sale.
#pragma once

#include "sandbox/shop/shop.h"

namespace sandbox {

struct Cart
{
    std::string customer;
    std::vector<SaleLine> lines;
    double discountPercent = 0;
    // Counts only when there is no percentage.
    double discountValue = 0;
};

// A sale of that shift, which gets its id when it is first saved.
Sale startSale(const Shop &shop, Sale::Kind kind, const Shift &shift);
Sale &save(Shop &shop, Sale sale);

// Puts the cart into the sale at the shop's prices. A cart that differs from the last loses its offers and approval.
void price(Shop &shop, Sale &sale, const Cart &cart);
// Takes the cart's prices as they are, for what was already sold at them.
void priceAsSold(Shop &shop, Sale &sale, const Cart &cart);

double taxRate(const Item &item, const Tax &tax);
double maxDiscountPercent(const Item &item, const Profile &profile);

} // namespace sandbox
