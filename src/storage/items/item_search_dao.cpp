#include "storage/items/item_search_dao.h"

#include "core/lists.h"
#include "core/logging.h"
#include "core/text.h"
#include "storage/conditions.h"
#include "storage/items/item_batch_dao.h"
#include "storage/items/item_dao.h"
#include "storage/items/item_serial_dao.h"
#include "storage/key_index.h"

namespace {

const std::string itemTable = "POSItemEntity";
const std::string batchTable = "POSItemBatchEntity";
const std::string serialTable = "POSItemSerialEntity";

// How a search with filters gets at its items. Both ways give the same ones.
enum class Approach {
    // Tests the first items one by one. A common word fills its page long before they end.
    WalkFirstItems,
    // Reads each searched table once, as it lies in the file, which is far quicker than walking all items.
    ScanTables,
};

constexpr int firstItemCount = 1000;

// The conditions on the rows of each searched table.
using TestsByTable = std::map<std::string, std::vector<std::string>>;

std::pair<std::string, std::string> tableAndNameOf(ItemColumn column)
{
    switch (column) {
    case ItemColumn::Id:
        return {itemTable, "itemCode"};
    case ItemColumn::Title:
        return {itemTable, "itemTitle"};
    case ItemColumn::BatchNumber:
        return {batchTable, "batchId"};
    case ItemColumn::ItemGroupId:
        return {itemTable, "itemGroupId"};
    case ItemColumn::SerialNumber:
        return {serialTable, "serialNumber"};
    case ItemColumn::Barcode:
        return {"POSItemBarcodeEntity", "barcode"};
    case ItemColumn::Description:
        return {itemTable, "description"};
    case ItemColumn::Brand:
        return {itemTable, "brand"};
    case ItemColumn::DrugActiveIngredient:
        return {"POSDrugItemActiveIngredientEntity", "drugActiveIngredient"};
    case ItemColumn::CompanyPartsMovementCode:
        return {itemTable, "companyPartsMovementCode"};
    case ItemColumn::CompanyGrossProfitCode:
        return {itemTable, "companyGrossProfitCode"};
    case ItemColumn::CompanyCostMarkupPercentage:
        return {itemTable, "companyCostMarkupPercentage"};
    case ItemColumn::WarehousePartsMovementCode:
        return {itemTable, "warehousePartsMovementCode"};
    case ItemColumn::WarehouseGrossProfitCode:
        return {itemTable, "warehouseGrossProfitCode"};
    case ItemColumn::WarehouseCostMarkupPercentage:
        return {itemTable, "warehouseCostMarkupPercentage"};
    }
    std::unreachable();
}

std::string fromRowsOfItem(Connection &db, const std::string &table)
{
    return "FROM " + table + " WHERE " + KeyIndex(table, "itemCode").equals(db, itemTable + ".itemCode");
}

void addWalk(Connection &db, Conditions &conditions, const TestsByTable &tests, const char *connector)
{
    std::vector<std::string> matches;
    for (const auto &[table, rowTests] : tests) {
        const auto test = '(' + joined(rowTests, connector) + ')';
        matches.push_back(table == itemTable ? test
                                             : "EXISTS (SELECT 1 " + fromRowsOfItem(db, table) + " AND " + test + ')');
    }
    conditions.add("itemCode < (SELECT itemCode FROM POSItemEntity ORDER BY itemCode LIMIT 1 OFFSET "
                   + std::to_string(firstItemCount) + ')');
    conditions.add(joined(matches, connector));
}

void addScans(Conditions &conditions, const TestsByTable &tests, const char *connector, const char *setOperator)
{
    std::vector<std::string> scans;
    for (const auto &[table, rowTests] : tests)
        scans.push_back("SELECT itemCode FROM " + table + " WHERE " + joined(rowTests, connector));
    conditions.add("itemCode IN (" + joined(scans, setOperator) + ')');
}

std::vector<POSItem> findPage(Connection &db, const ItemSearch &search, const QString &today, Approach approach)
{
    Conditions conditions;
    conditions.add("disabled = 0");
    conditions.addIsAnyOf("itemGroupId",
                          search.itemGroups.empty() ? QStringList{""} : mapTexts(search.itemGroups, &TitledItem::id));
    if (search.inStockOnly)
        conditions.add("quantity > 0 OR isStockItem = 0");

    const std::map<std::string, std::string> isSellable{
        {batchTable, POSItemBatchDAO::isUnexpired(conditions.parameter(today))},
        {serialTable, POSItemSerialDAO::isActive},
    };
    TestsByTable tests;
    for (const auto &[column, text] : search.filters) {
        const auto [table, name] = tableAndNameOf(column);
        const auto test = name + " LIKE " + conditions.parameter(likeContaining(text.toLower()));
        tests[table].push_back(isSellable.contains(table) ? test + " AND " + isSellable.at(table) : test);
    }
    const bool needsAll = search.mode != SearchMode::Standard;
    const char *connector = needsAll ? " AND " : " OR ";
    if (approach == Approach::WalkFirstItems)
        addWalk(db, conditions, tests, connector);
    else if (!tests.empty())
        addScans(conditions, tests, connector, needsAll ? " INTERSECT " : " UNION ALL ");

    // MAX gives NULL for an item without such rows, and 0 when none of them can be sold.
    for (const auto &[table, test] : isSellable)
        conditions.add("(SELECT MAX(" + test + ") " + fromRowsOfItem(db, table) + ") IS NOT 0");

    auto items = POSItemDAO::getPage(db, conditions, search.offset, search.pageSize);
    makeLogger("POS Item Repository")
        .info(QString::number(items.size()) + " record(s) from query: " + conditions.text());
    return items;
}

QString textFor(ItemColumn column, const std::vector<Filter> &filters)
{
    const auto filter = std::ranges::find(filters, column, &Filter::column);
    return filter == filters.end() ? QString() : filter->text;
}

std::optional<QString> batchNamed(Connection &db, const QString &itemCode, const QString &text, const QString &today)
{
    if (text.isEmpty())
        return std::nullopt;
    const auto ids = mapL(POSItemBatchDAO::getBatchesByItemCode(db, itemCode, {}, today), &POSBatch::batchId);
    const auto *id = firstWhere(ids, [&](const auto &candidate) { return equalsIgnoreCase(candidate, text); });
    return id ? std::optional(*id) : std::nullopt;
}

// "SN-12" is part of "SN-123", so the whole number goes first.
std::optional<QString> serialNamed(Connection &db, const QString &itemCode, const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const auto numbers = mapL(POSItemSerialDAO::getSerialsByItemCode(db, itemCode, text), &POSSerial::serialNumber);
    for (const auto isHit : {equalsIgnoreCase, containsIgnoreCase}) {
        if (const auto *number = firstWhere(numbers, [&](const auto &candidate) { return isHit(candidate, text); }))
            return *number;
    }
    return std::nullopt;
}

} // namespace

std::vector<POSItem> ItemSearchDAO::search(Connection &db, ItemSearch search, const QString &today)
{
    if (search.mode == SearchMode::Advanced)
        std::erase_if(search.filters, [](const Filter &filter) { return filter.text.isEmpty(); });
    if (!search.filters.empty()) {
        auto items = findPage(db, search, today, Approach::WalkFirstItems);
        if (std::ssize(items) == search.pageSize)
            return items;
    }
    return findPage(db, search, today, Approach::ScanTables);
}

MatchedFields ItemSearchDAO::matchedFields(Connection &db, const QString &itemCode, const std::vector<Filter> &filters,
                                           const QString &today)
{
    if (const auto batch = batchNamed(db, itemCode, textFor(ItemColumn::BatchNumber, filters), today))
        return {.batchNumber = batch};
    return {.serialNumber = serialNamed(db, itemCode, textFor(ItemColumn::SerialNumber, filters))};
}

std::vector<POSItem> ItemSearchDAO::variants(Connection &db, const QString &templateId,
                                             const QMap<QString, QString> &attributes, int offset, int pageSize)
{
    Conditions conditions;
    conditions.add("variantOf = " + conditions.parameter(templateId));
    for (const auto &[attribute, value] : attributes.asKeyValueRange()) {
        if (value.isEmpty())
            continue;
        const auto hasName = "attribute = " + conditions.parameter(attribute);
        conditions.add("itemCode IN (SELECT itemCode FROM POSItemVariantAttributeEntity WHERE " + hasName
                       + " AND attributeValue = " + conditions.parameter(value) + ')');
    }
    return POSItemDAO::getPage(db, conditions, offset, pageSize);
}
