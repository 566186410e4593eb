#include "storage/items/item_search_dao.h"

#include "core/lists.h"
#include "core/logging.h"
#include "core/text.h"
#include "storage/conditions.h"
#include "storage/items/item_batch_dao.h"
#include "storage/items/item_dao.h"
#include "storage/items/item_serial_dao.h"

namespace {

std::string hasRowIn(const std::string &table, const std::string &condition)
{
    return "itemCode IN (SELECT itemCode FROM " + table + " WHERE " + condition + ')';
}

// Holds for an item that has no rows in the table, or a usable one.
std::string hasNoneOrUsable(const std::string &table, const std::string &belongsToItem, const std::string &isUsable)
{
    return "(SELECT MAX(" + isUsable + ") FROM " + table + " WHERE " + belongsToItem + ") IS NOT 0";
}

std::string matches(ItemColumn column, const std::string &pattern, const std::string &isUnexpired)
{
    const auto like = " LIKE " + pattern;
    switch (column) {
    case ItemColumn::Id:
        return "itemCode" + like;
    case ItemColumn::Title:
        return "itemTitle" + like;
    case ItemColumn::BatchNumber:
        return hasRowIn("POSItemBatchEntity", "batchId" + like + " AND " + isUnexpired);
    case ItemColumn::ItemGroupId:
        return "itemGroupId" + like;
    case ItemColumn::SerialNumber:
        return hasRowIn("POSItemSerialEntity", "serialNumber" + like + " AND " + POSItemSerialDAO::isActive);
    case ItemColumn::Barcode:
        return hasRowIn("POSItemBarcodeEntity", "barcode" + like);
    case ItemColumn::Description:
        return "description" + like;
    case ItemColumn::Brand:
        return "brand" + like;
    case ItemColumn::DrugActiveIngredient:
        return hasRowIn("POSDrugItemActiveIngredientEntity", "drugActiveIngredient" + like);
    case ItemColumn::CompanyPartsMovementCode:
        return "companyPartsMovementCode" + like;
    case ItemColumn::CompanyGrossProfitCode:
        return "companyGrossProfitCode" + like;
    case ItemColumn::CompanyCostMarkupPercentage:
        return "companyCostMarkupPercentage" + like;
    case ItemColumn::WarehousePartsMovementCode:
        return "warehousePartsMovementCode" + like;
    case ItemColumn::WarehouseGrossProfitCode:
        return "warehouseGrossProfitCode" + like;
    case ItemColumn::WarehouseCostMarkupPercentage:
        return "warehouseCostMarkupPercentage" + like;
    }
    std::unreachable();
}

void addFilters(Conditions &conditions, const ItemSearch &search, const std::string &isUnexpired)
{
    std::vector<std::string> tests;
    for (const auto &[column, text] : search.filters) {
        if (search.mode != SearchMode::Advanced || !text.isEmpty())
            tests.push_back(matches(column, conditions.parameter(likeContaining(text.toLower())), isUnexpired));
    }
    if (search.mode == SearchMode::Standard && !tests.empty()) {
        conditions.addAnyOf(tests);
    } else {
        for (const auto &test : tests)
            conditions.add(test);
    }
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

std::vector<POSItem> ItemSearchDAO::search(Connection &db, const ItemSearch &search, const QString &today)
{
    const std::string itemCode = "POSItemEntity.itemCode";
    Conditions conditions;
    const auto isUnexpired = POSItemBatchDAO::isUnexpired(conditions.parameter(today));

    // SQLite tests them in this order, so those that turn most items away cheaply come first.
    addFilters(conditions, search, isUnexpired);
    conditions.add("disabled = 0");
    if (search.inStockOnly)
        conditions.add("quantity > 0 OR isStockItem = 0");
    conditions.addIsAnyOf("itemGroupId", search.itemGroups.empty() ? QStringList{""} : mapTexts(search.itemGroups, &TitledItem::id));
    conditions.add(hasNoneOrUsable("POSItemBatchEntity", POSItemBatchDAO::belongsTo(db, itemCode), isUnexpired));
    conditions.add(
        hasNoneOrUsable("POSItemSerialEntity", POSItemSerialDAO::belongsTo(db, itemCode), POSItemSerialDAO::isActive));

    auto items = POSItemDAO::getPage(db, conditions, search.offset, search.pageSize);
    makeLogger("POS Item Repository").info(QString::number(items.size()) + " record(s) from query: " + conditions.text());
    return items;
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
        conditions.add(hasRowIn("POSItemVariantAttributeEntity",
                                hasName + " AND attributeValue = " + conditions.parameter(value)));
    }
    return POSItemDAO::getPage(db, conditions, offset, pageSize);
}
