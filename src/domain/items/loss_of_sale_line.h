// An item that a customer asked for and left without.
#pragma once

#include "domain/items/pos_item.h"

struct CartLine;

struct LossOfSaleLine
{
    POSItem item;
    double quantity = 1;
    double rate = 0;
    // The unit of the quantity and the rate.
    QString uom;

    // One default unit at the item's price.
    static LossOfSaleLine fromItem(const POSItem &item);
    // What was entered on the line.
    static LossOfSaleLine fromItem(const CartLine &line);
};
