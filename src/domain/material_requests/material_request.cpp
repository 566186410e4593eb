#include "domain/material_requests/material_request.h"

#include "domain/cart/cart_line.h"

QString toString(MaterialRequestType type)
{
    return type == MaterialRequestType::Inward ? "Inward" : "Outward";
}

MaterialRequestDetailsItem MaterialRequestDetailsItem::fromCartLine(const CartLine &line)
{
    return {.itemCode = line.id,
            .qty = line.enteredQuantity,
            .uom = line.defaultUOM,
            .priceListRate = line.priceListRate.value_or(0),
            .stockQty = line.enteredQuantity,
            .pickingLocation = line.pickingLocation};
}
