/*
 * Stores item prices and picks one where several fit. loadPriceListRates chooses in memory, for
 * many items after one query, and getItemPrice chooses in SQL for one batch. Both prefer the
 * default unit of the item and fall back on the row that was stored first.
 */
#include "storage/items/item_price_dao.h"

#include "core/lists.h"
#include "storage/key_index.h"

namespace {

const Table<ItemPrice> priceTable("POSItemPriceEntity", {COLUMN(itemCode),
                                                         COLUMN(rate),
                                                         COLUMN(priceList),
                                                         COLUMN(currency),
                                                         {"batchId", &ItemPrice::batchNumber},
                                                         COLUMN(unitOfMeasurement),
                                                         COLUMN(id)});
const KeyIndex byId("POSItemPriceEntity", "id");
const KeyIndex byItem("POSItemPriceEntity", "itemCode", KeyIndex::Use::Scan);

// A missing batch or unit counts the same as an empty one. For an item whose default unit is Box,
// a price in Box or without a unit is plain, while one in Strip or for a batch is not.
bool isPlainPriceOf(const POSItem &item, const ItemPrice &price)
{
    const auto unit = price.unitOfMeasurement.value_or("");
    return price.batchNumber.value_or("").isEmpty() && (unit.isEmpty() || unit == item.defaultUOM);
}

} // namespace

void POSItemPriceDAO::loadPriceListRates(Connection &db, const QString &priceList, std::vector<POSItem> &items)
{
    // In one query, which reads the rows that lack keys once while they are being filled, instead of once an item.
    QHash<QString, std::vector<ItemPrice>> pricesOf;
    const auto clauses = "WHERE " + byItem.isAnyOf(db) + " AND priceList = ?2 ORDER BY dbId";
    for (auto &price : priceTable.select(db, clauses, mapTexts(items, &POSItem::id), priceList))
        pricesOf[price.itemCode].push_back(std::move(price));
    for (auto &item : items) {
        const auto found = pricesOf.constFind(item.id);
        // Without a price in this list the item keeps the rate that it came with.
        if (found == pricesOf.cend())
            continue;
        const auto &prices = *found;
        // With Box as the default unit, the rows Strip 2, Box 20 and no unit 19 give 20; Strip 2
        // alone gives 2. A list in the map has at least one price, so front() is valid.
        if (const auto *plain = firstWhere(prices, [&](const auto &price) { return isPlainPriceOf(item, price); }))
            item.priceListRate = plain->rate;
        else
            item.priceListRate = prices.front().rate;
    }
}

std::optional<ItemPrice> POSItemPriceDAO::getItemPrice(Connection &db, const QString &priceList,
                                                       const QString &itemCode, const QString &batchId)
{
    // A price without a batch is no substitute here: NULL never equals ?3. If the item has no
    // stored default unit, the first WHEN matches nothing and a price without a unit comes first.
    return priceTable.selectOne(db, "WHERE " + byItem.equals(db) + R"( AND priceList = ?2 AND batchId = ?3
        ORDER BY CASE IFNULL(unitOfMeasurement, '')
                     WHEN (SELECT defaultUOM FROM POSItemEntity WHERE itemCode = ?1) THEN 0
                     WHEN '' THEN 1
                     ELSE 2
                 END, dbId
        LIMIT 1)",
                                itemCode, priceList, batchId);
}

void POSItemPriceDAO::saveEntities(Connection &db, const std::vector<ItemPrice> &prices)
{
    // Prices are matched by their own id, as an item may have many.
    byId.saveAll(db, priceTable, prices, &ItemPrice::id);
}
