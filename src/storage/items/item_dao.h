// The item rows. The items that come from here have none of the details that other tables hold.
#pragma once

#include "domain/items/pos_item.h"

class Conditions;
class Connection;

namespace POSItemDAO {

std::optional<POSItem> getById(Connection &db, const QString &itemCode);
std::vector<POSItem> getItemsByIds(Connection &db, const QStringList &itemCodes);

// In the order of the item codes.
std::vector<POSItem> getPage(Connection &db, const Conditions &conditions, int offset, int pageSize);

// Of the enabled items.
QStringList getBrands(Connection &db, const QString &text);

// A stored item is updated in place, so that it keeps its batches and serials.
void saveEntities(Connection &db, const std::vector<POSItem> &items);

// The amount is signed and stock may fall below zero. Both ignore an item that is not stored.
void addToQuantity(Connection &db, const QString &itemCode, double amount);
void updateItemQuantity(Connection &db, const QString &itemCode, double quantity);

} // namespace POSItemDAO
