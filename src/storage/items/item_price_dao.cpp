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
const KeyIndex byItem("POSItemPriceEntity", "itemCode");

bool isPlainPriceOf(const POSItem &item, const ItemPrice &price)
{
    const auto unit = price.unitOfMeasurement.value_or("");
    return price.batchNumber.value_or("").isEmpty() && (unit.isEmpty() || unit == item.defaultUOM);
}

} // namespace

void POSItemPriceDAO::loadPriceListRates(Connection &db, const QString &priceList, std::vector<POSItem> &items)
{
    const auto clauses = "WHERE " + byItem.equals(db) + " AND priceList = ?2 ORDER BY dbId";
    for (auto &item : items) {
        const auto prices = priceTable.select(db, clauses, item.id, priceList);
        if (const auto *plain = firstWhere(prices, [&](const auto &price) { return isPlainPriceOf(item, price); }))
            item.priceListRate = plain->rate;
        else if (!prices.empty())
            item.priceListRate = prices.front().rate;
    }
}

std::optional<ItemPrice> POSItemPriceDAO::getItemPrice(Connection &db, const QString &priceList,
                                                       const QString &itemCode, const QString &batchId)
{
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
    byId.saveAll(db, priceTable, prices, &ItemPrice::id);
}
