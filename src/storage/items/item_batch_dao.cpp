/*
 * Reads and writes the batch rows, which tie a batch to the item that owns it. The look-up for one
 * item goes through the one for several, so a single query decides on text, expiry and order.
 * Downloaded lists come in through replaceBatches, while addToQuantity shifts one stored quantity.
 */
#include "storage/items/item_batch_dao.h"

#include "core/lists.h"
#include "storage/conditions.h"
#include "storage/key_index.h"

namespace {

struct POSItemBatchEntity : POSBatch
{
    QString itemCode;
};

const Table<POSItemBatchEntity> batches(
    "POSItemBatchEntity",
    {COLUMN(batchId), COLUMN(itemCode), COLUMN(productionDate), COLUMN(expiryDate), {"batchQty", &POSBatch::quantity}});
const KeyIndex byId("POSItemBatchEntity", "batchId");
const KeyIndex byItem("POSItemBatchEntity", "itemCode");

} // namespace

std::vector<POSBatch> POSItemBatchDAO::getBatchesByItemCode(Connection &db, const QString &itemCode,
                                                            const QString &text, const QString &today)
{
    // An item without matches has no entry in the map; operator[] then makes an empty list, so the
    // caller gets no batches.
    return std::move(getBatchesByItemCodes(db, {itemCode}, text, today)[itemCode]);
}

std::map<QString, std::vector<POSBatch>> POSItemBatchDAO::getBatchesByItemCodes(Connection &db,
                                                                                const QStringList &itemCodes,
                                                                                const QString &text,
                                                                                const QString &today)
{
    return groupedBy(batches.select(db,
                                    "WHERE " + byItem.isAnyOf(db) + " AND batchId LIKE ?2 AND " + isUnexpired("?3")
                                        + " ORDER BY dbId",
                                    itemCodes, likeContaining(text), today),
                     &POSItemBatchEntity::itemCode, [](POSItemBatchEntity &&row) { return POSBatch(std::move(row)); });
}

std::optional<POSBatch> POSItemBatchDAO::getById(Connection &db, const QString &batchId)
{
    // Has no condition on the expiry date, so it finds an expired batch too.
    return batches.selectOne(db, "WHERE " + byId.equals(db), batchId);
}

void POSItemBatchDAO::replaceBatches(Connection &db, const std::vector<POSItem> &items)
{
    std::vector<POSItemBatchEntity> rows;
    QStringList itemCodes;
    QStringList batchIds;
    for (const auto &item : items) {
        if (!item.batches)
            continue;
        itemCodes << item.id;
        for (const auto &batch : *item.batches) {
            rows.push_back({batch, item.id});
            batchIds << batch.batchId;
        }
    }
    byId.saveAll(db, batches, rows, &POSBatch::batchId);
    // An empty list still adds its item's code, so that item loses its batches. If A has B1 and B3
    // stored and now lists B1 and B2, B3 goes.
    db.execute("DELETE FROM POSItemBatchEntity WHERE " + byItem.isAnyOf(db)
                   + " AND batchId NOT IN (SELECT value FROM json_each(?2))",
               itemCodes, batchIds);
}

void POSItemBatchDAO::addToQuantity(Connection &db, const QString &batchId, double amount)
{
    db.execute("UPDATE POSItemBatchEntity SET batchQty = batchQty + ?2 WHERE " + byId.equals(db), batchId, amount);
}

std::string POSItemBatchDAO::isUnexpired(const std::string &today)
{
    // Dates of this form sort as text. With 2025-03-05 as today, a batch that expires that day
    // still counts and one of 2025-03-04 does not.
    return "(expiryDate IS NULL OR expiryDate >= " + today + ')';
}
