// The batches of the items. A batch id names one batch across all items.
#pragma once

#include "domain/items/pos_item.h"

#include <map>

class Connection;

namespace POSItemBatchDAO {

// The batches whose id contains the text and that have not expired. `today` is a date like "2025-03-05".
std::vector<POSBatch> getBatchesByItemCode(Connection &db, const QString &itemCode, const QString &text,
                                           const QString &today);
// The same for each of the items, in one look-up. An item without such batches is left out.
std::map<QString, std::vector<POSBatch>> getBatchesByItemCodes(Connection &db, const QStringList &itemCodes,
                                                               const QString &text, const QString &today);
std::optional<POSBatch> getById(Connection &db, const QString &batchId);

// Leaves each item with just the batches that it lists. Those of an item without a list stay.
void replaceBatches(Connection &db, const std::vector<POSItem> &items);

// The amount is signed and the quantity may fall below zero. Ignores a batch that is not stored.
void addToQuantity(Connection &db, const QString &batchId, double amount);

// The condition on a row of the batch table; `today` is the parameter that holds the date.
std::string isUnexpired(const std::string &today);

} // namespace POSItemBatchDAO
