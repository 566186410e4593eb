// The prices of the items. In one price list an item may have several: for a batch, for a unit, or for neither.
#pragma once

#include "domain/items/pos_item.h"

class Connection;

namespace POSItemPriceDAO {

// Gives each item its plain price: that for no batch in no or the default unit, or else its first.
void loadPriceListRates(Connection &db, const QString &priceList, std::vector<POSItem> &items);

// The batch's price in the item's default unit, or else the one without a unit, or else its first.
std::optional<ItemPrice> getItemPrice(Connection &db, const QString &priceList, const QString &itemCode,
                                      const QString &batchId);

void saveEntities(Connection &db, const std::vector<ItemPrice> &prices);

} // namespace POSItemPriceDAO
