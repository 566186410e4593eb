/*
 * Reads and stores the serials of items, found through key indexes on their number and on their
 * item. The look-ups for an item share one query that gives active serials alone, while
 * getBySerialNumber() asks for neither item nor status. Saving first drops the serials whose item
 * is not stored.
 */
#include "storage/items/item_serial_dao.h"

#include "core/lists.h"
#include "storage/conditions.h"
#include "storage/key_index.h"

namespace {

const Table<POSSerial> serialTable("POSItemSerialEntity",
                                   {COLUMN(serialNumber), COLUMN(itemCode), COLUMN(batchNumber), COLUMN(status)});
const KeyIndex byNumber("POSItemSerialEntity", "serialNumber");
const KeyIndex byItem("POSItemSerialEntity", "itemCode");

} // namespace

std::vector<POSSerial> POSItemSerialDAO::getSerialsByItemCode(Connection &db, const QString &itemCode,
                                                              const QString &text, const QString &batchText)
{
    // An item without matching serials is missing from the map, and [] then gives an empty list.
    return std::move(getSerialsByItemCodes(db, {itemCode}, text, batchText)[itemCode]);
}

std::map<QString, std::vector<POSSerial>> POSItemSerialDAO::getSerialsByItemCodes(Connection &db,
                                                                                  const QStringList &itemCodes,
                                                                                  const QString &text,
                                                                                  const QString &batchText)
{
    // The item codes are ?1, which the key index reads as a list. IFNULL keeps serials without a
    // batch when no batch text is given, because NULL LIKE anything is NULL and would drop them.
    return groupedBy(serialTable.select(db,
                                        "WHERE " + byItem.isAnyOf(db) + " AND " + isActive
                                            + " AND serialNumber LIKE ?2 AND IFNULL(batchNumber, '') LIKE ?3 "
                                              "ORDER BY dbId",
                                        itemCodes, likeContaining(text), likeContaining(batchText)),
                     &POSSerial::itemCode);
}

std::optional<POSSerial> POSItemSerialDAO::getSerialWithItemCode(Connection &db, const QString &itemCode,
                                                                 const QString &serialNumber)
{
    // A serial that belongs to another item counts as not found.
    return serialTable.selectOne(db, "WHERE " + byNumber.equals(db) + " AND itemCode = ?2 AND " + isActive,
                                 serialNumber, itemCode);
}

std::optional<POSSerial> POSItemSerialDAO::getBySerialNumber(Connection &db, const QString &serialNumber)
{
    return serialTable.selectOne(db, "WHERE " + byNumber.equals(db), serialNumber);
}

void POSItemSerialDAO::saveEntities(Connection &db, const std::vector<POSSerial> &serials)
{
    // A serial of an unknown item is dropped without an error, so the items have to be stored
    // first.
    const auto hasItem = [&](const POSSerial &serial) {
        return db.value<bool>("SELECT 1 FROM POSItemEntity WHERE itemCode = ?1", serial.itemCode).has_value();
    };
    byNumber.saveAll(db, serialTable, filtered(serials, hasItem), &POSSerial::serialNumber);
}
