/*
 * Turns a bare item or a cart line into a lost sale, taking rate and unit from the same source.
 */
#include "domain/items/loss_of_sale_line.h"

#include "domain/cart/cart_line.h"

LossOfSaleLine LossOfSaleLine::fromItem(const POSItem &item)
{
    return {.item = item, .quantity = 1, .rate = item.priceListRate.value_or(0), .uom = item.defaultUOM};
}

LossOfSaleLine LossOfSaleLine::fromItem(const CartLine &line)
{
    // Storing the line as the item keeps its POSItem part alone.
    return {.item = line, .quantity = line.enteredQuantity, .rate = line.enteredRate, .uom = line.selectedUOM};
}
