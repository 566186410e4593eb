// Item prices as the server sends them.
#pragma once

#include "domain/items/item_parts.h"

#include <vector>

// The price of an item in one price list. Batch and unit are optional and stay absent in the
// domain record.
struct ItemPriceOut
{
    QString id;
    double priceListRate = 0;
    QString itemCode;
    std::optional<QString> batchNumber;
    QString currency;
    std::optional<QString> uom;
    QString priceList;

    ItemPrice toDomainModel() const;
};

// One page of prices.
struct MasterItemPriceOut
{
    std::optional<QString> nextPage;
    int numLeft = 0;
    std::vector<ItemPriceOut> itemPrices;
};
