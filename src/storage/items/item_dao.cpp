/*
 * Maps item rows to POSItem and back through one table description, which the reads of whole items
 * and saveEntities share. Rows are keyed by item code. Quantities can also be changed on their
 * own, by an amount or to a value, without reading the item first.
 */
#include "storage/items/item_dao.h"

#include "storage/conditions.h"

namespace {

// Zero, a negative number and a missing value all mean no limit: 0 becomes empty, 5 stays 5. An
// empty optional compares as less than any number, so it needs no case of its own.
std::optional<double> asLimit(std::optional<double> maximum)
{
    return maximum > 0.0 ? maximum : std::nullopt;
}

// The group is stored as its id alone, so an item that is read back has that id in both fields of
// its group. The limit passes through asLimit on its way into the item.
const Table<POSItem> itemTable("POSItemEntity",
                               {
                                   {"itemCode", &POSItem::id},
                                   {"itemTitle", &POSItem::title},
                                   COLUMN(disabled),
                                   {"itemGroupId", [](const POSItem &item) { return item.itemGroup.id; },
                                    [](POSItem &item, const QString &id) { item.itemGroup = {id, id}; }},
                                   COLUMN(isBatchRequired),
                                   COLUMN(isSerialRequired),
                                   {"maxAllowedQuantityForSales", &POSItem::maxAllowedQtyPerTransaction,
                                    [](POSItem &item, std::optional<double> maximum) {
                                        item.maxAllowedQtyPerTransaction = asLimit(maximum);
                                    }},
                                   COLUMN(maxAllowedDiscountPercent),
                                   COLUMN(quantity),
                                   COLUMN(defaultUOM),
                                   COLUMN(description),
                                   COLUMN(imageUrl),
                                   COLUMN(variantOf),
                                   COLUMN(companyPartsMovementCode),
                                   COLUMN(companyGrossProfitCode),
                                   COLUMN(companyCostMarkupPercentage),
                                   COLUMN(warehousePartsMovementCode),
                                   COLUMN(warehouseGrossProfitCode),
                                   COLUMN(warehouseCostMarkupPercentage),
                                   COLUMN(brand),
                                   COLUMN(minimumSellingRate),
                                   COLUMN(isStockItem),
                               },
                               {.columns = {"itemCode"}});

} // namespace

std::optional<POSItem> POSItemDAO::getById(Connection &db, const QString &itemCode)
{
    return itemTable.selectOne(db, "WHERE itemCode = ?1", itemCode);
}

std::vector<POSItem> POSItemDAO::getItemsByIds(Connection &db, const QStringList &itemCodes)
{
    // The codes travel as one JSON array in a single parameter, so the statement is the same for
    // any number of them. A code that is listed twice gives one item, an unknown code gives none,
    // and the result does not follow the order of the codes.
    return itemTable.select(db, "WHERE itemCode IN (SELECT value FROM json_each(?1))", itemCodes);
}

std::vector<POSItem> POSItemDAO::getPage(Connection &db, const Conditions &conditions, int offset, int pageSize)
{
    return conditions.selectPage(db, itemTable, "itemCode", offset, pageSize);
}

QStringList POSItemDAO::getBrands(Connection &db, const QString &text)
{
    // An item without a brand drops out, because NULL LIKE a pattern is not true.
    const auto brands = db.values<QString>(
        "SELECT DISTINCT brand FROM POSItemEntity WHERE disabled = 0 AND brand LIKE ?1 ORDER BY brand",
        likeContaining(text));
    return {brands.begin(), brands.end()};
}

void POSItemDAO::saveEntities(Connection &db, const std::vector<POSItem> &items)
{
    itemTable.saveAll(db, items);
}

void POSItemDAO::addToQuantity(Connection &db, const QString &itemCode, double amount)
{
    // The database does the sum, so no quantity read earlier can be written back over a newer one:
    // 3 and an amount of -5 give -2.
    db.execute("UPDATE POSItemEntity SET quantity = quantity + ?2 WHERE itemCode = ?1", itemCode, amount);
}

void POSItemDAO::updateItemQuantity(Connection &db, const QString &itemCode, double quantity)
{
    db.execute("UPDATE POSItemEntity SET quantity = ?2 WHERE itemCode = ?1", itemCode, quantity);
}
