// The serial numbers of the items. A number names one serial across all items.
#pragma once

#include "domain/items/item_parts.h"

#include <map>
#include <vector>

class Connection;

namespace POSItemSerialDAO {

// The item's active serials whose number contains the text and, if one is given, whose batch contains the batch text.
std::vector<POSSerial> getSerialsByItemCode(Connection &db, const QString &itemCode, const QString &text,
                                            const QString &batchText = {});
// The same for each of the items, in one look-up. An item without such serials is left out.
std::map<QString, std::vector<POSSerial>> getSerialsByItemCodes(Connection &db, const QStringList &itemCodes,
                                                                const QString &text, const QString &batchText = {});

// Only when it is active.
std::optional<POSSerial> getSerialWithItemCode(Connection &db, const QString &itemCode, const QString &serialNumber);

// Of any item, in any status.
std::optional<POSSerial> getBySerialNumber(Connection &db, const QString &serialNumber);

// Skips the serials of items that are not stored.
void saveEntities(Connection &db, const std::vector<POSSerial> &serials);

// The condition on a row of the serial table.
inline const std::string isActive = "status = 'Active'";

} // namespace POSItemSerialDAO
