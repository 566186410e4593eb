// How a screen sets up its cart table: the columns, and what pressing them does.
#pragma once

#include "domain/cart/cart_line.h"

#include <functional>

class CartService;

// An action that is not given does nothing; removing, the offers and swapping then have no column either.
struct CartOptions
{
    using Action = std::function<void(CartLinePtr line)>;

    bool readOnly = false;
    bool showDiscount = false;
    bool showPickingLocation = false;
    // The unit price, the price after the discount and the line's total, in landscape.
    bool showPrices = true;
    Action increment;
    Action decrement;
    Action onRemove;
    Action onTap;
    Action onTapPickingLocation;
    Action onShowOfferTapped;
    Action onSwapTap;

    // Plus, minus and removing through the service, whose refusals come as toasts.
    static CartOptions editedBy(const std::shared_ptr<CartService> &service);
};
