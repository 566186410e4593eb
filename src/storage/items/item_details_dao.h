// The lists of an item that have tables of their own: taxes, barcodes, units, variant attributes, alternatives,
// equivalents, and its drug information.
#pragma once

#include "domain/items/pos_item.h"

class Connection;

namespace ItemDetailsDAO {

// Fills in the details of items that were read from their rows. Active ingredients are stored only to be searched.
void load(Connection &db, std::vector<POSItem> &items);

// Leaves each item with just the details that it has here.
void replace(Connection &db, const std::vector<POSItem> &items);

QStringList getItemCodesByBarcode(Connection &db, const QString &barcode);
std::vector<ItemUnitOfMeasurement> getUnitsByItemCode(Connection &db, const QString &itemCode);

} // namespace ItemDetailsDAO
