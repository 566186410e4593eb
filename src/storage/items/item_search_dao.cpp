/*
 * Finds items in the item table, also by texts that stand in the rows of their batches, serials,
 * barcodes and ingredients. Filters become tests grouped by table, which findPage() turns into
 * conditions on the first items or on scans of the searched tables. search() goes straight to the
 * scans when the indexes of texts leave few candidates; otherwise it tries the first items and
 * scans if they do not fill the page. prepareTexts() and checkTexts() fill and check those shared
 * indexes step by step.
 */
#include "storage/items/item_search_dao.h"

#include "core/lists.h"
#include "core/logging.h"
#include "core/text.h"
#include "storage/conditions.h"
#include "storage/items/item_batch_dao.h"
#include "storage/items/item_dao.h"
#include "storage/items/item_serial_dao.h"
#include "storage/key_index.h"
#include "storage/text_index.h"

namespace {

// These names go into the SQL and are also the keys of the maps of tests, indexes and sale
// conditions, so a table has to be spelled the same in all of them.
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
// As many rows as the index of texts may let through for reading them to beat walking the first items.
constexpr int fewRows = 3000;

struct RowTest
{
    std::string column;
    QString text;
    // For a serial this reads like "serialNumber LIKE ?3 AND status = 'Active'". AND binds tighter
    // than OR, so such tests can be joined by either.
    std::string sql;
};

// The conditions on the rows of each searched table.
using TestsByTable = std::map<std::string, std::vector<RowTest>>;

// For each table that a search reads, on the columns that the searches of the till look in.
const std::map<std::string, TextIndex> textIndexes = [] {
    std::map<std::string, TextIndex> indexes;
    const auto add = [&](const std::string &table, std::vector<std::string> columns) {
        indexes.emplace(table, TextIndex(table, std::move(columns)));
    };
    add(itemTable, {"itemCode", "itemTitle", "itemGroupId", "description", "brand"});
    add(batchTable, {"batchId"});
    add(serialTable, {"serialNumber"});
    add("POSItemBarcodeEntity", {"barcode"});
    add("POSDrugItemActiveIngredientEntity", {"drugActiveIngredient"});
    return indexes;
}();

// The brackets matter when a caller appends a further AND: without them, "a OR b AND c" would
// apply c to b alone.
std::string joinedTests(const std::vector<RowTest> &tests, const char *connector)
{
    return '(' + joined(mapL(tests, &RowTest::sql), connector) + ')';
}

std::pair<std::string, std::string> tableAndNameOf(ItemColumn column)
{
    // Leaving the switch without a return is undefined behaviour, so a new column needs its case
    // here.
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

// For each table of an item's rows that a search reads.
const std::map<std::string, KeyIndex> byItem = [] {
    std::map<std::string, KeyIndex> indexes;
    for (const std::string &table : {batchTable, serialTable, std::string("POSItemBarcodeEntity"),
                                     std::string("POSDrugItemActiveIngredientEntity")})
        indexes.emplace(table, KeyIndex(table, "itemCode", KeyIndex::Use::Search));
    return indexes;
}();

// Refers to the item of the surrounding query, so it works just inside a query on the item table.
// As the key is a column and not a parameter, KeyIndex fills in all its missing keys before it
// answers from them.
std::string fromRowsOfItem(Connection &db, const std::string &table)
{
    return "FROM " + table + " WHERE " + byItem.at(table).equals(db, itemTable + ".itemCode");
}

// Tests on the item table apply to the item itself; those on another table need a row of the item
// that passes them. Joined by AND, two tests on serials must hold for the same serial, as in
// addScans().
void addWalk(Connection &db, Conditions &conditions, const TestsByTable &tests, const char *connector)
{
    std::vector<std::string> matches;
    for (const auto &[table, rowTests] : tests) {
        const auto test = joinedTests(rowTests, connector);
        matches.push_back(table == itemTable ? test
                                             : "EXISTS (SELECT 1 " + fromRowsOfItem(db, table) + " AND " + test + ')');
    }
    // The bound is the code of the item after the first 1000. With 1000 items or fewer there is
    // none, the comparison with NULL lets nothing through, and search() goes on to scan the
    // tables.
    conditions.add("itemCode < (SELECT itemCode FROM POSItemEntity ORDER BY itemCode LIMIT 1 OFFSET "
                   + std::to_string(firstItemCount) + ')');
    conditions.add(joined(matches, connector));
}

std::vector<TextIndex::Test> textsOf(const std::vector<RowTest> &tests)
{
    return mapL(tests, [](const RowTest &test) { return TextIndex::Test(test.column, test.text); });
}

// The rows of each searched table that the index of texts lets through, when it narrows every table down to a few.
using Candidates = std::map<std::string, std::vector<qint64>>;

// The limit holds for all tables together: 2000 item rows and 1500 batches make 3500, more than
// 3000, so there are no candidates. Finding no rows is an answer too, and spares the walk.
std::optional<Candidates> fewCandidates(Connection &db, const TestsByTable &tests, bool needsAll)
{
    Candidates candidates;
    std::size_t count = 0;
    for (const auto &[table, rowTests] : tests) {
        const auto index = textIndexes.find(table);
        if (index == textIndexes.end())
            return std::nullopt;
        auto rows = index->second.rowsUpTo(db, textsOf(rowTests), needsAll, fewRows);
        if (!rows)
            return std::nullopt;
        count += rows->size();
        if (count > fewRows)
            return std::nullopt;
        candidates.emplace(table, std::move(*rows));
    }
    return candidates;
}

// Where a table's texts are indexed, only the rows that the index names are read.
void addScans(Connection &db, Conditions &conditions, const TestsByTable &tests, bool needsAll,
              const std::optional<Candidates> &candidates)
{
    std::vector<std::string> scans;
    for (const auto &[table, rowTests] : tests) {
        // The tests stay beside whatever the index of texts contributes, because it is asked about
        // texts alone and not whether a batch has expired or a serial is active.
        auto scan = "SELECT itemCode FROM " + table + " WHERE " + joinedTests(rowTests, needsAll ? " AND " : " OR ");
        const auto index = textIndexes.find(table);
        if (candidates) {
            const auto ids = mapTexts(candidates->at(table), [](qint64 id) { return QString::number(id); });
            scan += " AND rowid IN (SELECT CAST(value AS INTEGER) FROM json_each(" + conditions.parameter(ids) + "))";
        } else if (index != textIndexes.end()) {
            if (const auto rows = index->second.narrowing(db, conditions, textsOf(rowTests), needsAll))
                scan += " AND " + *rows;
        }
        scans.push_back(scan);
    }
    // INTERSECT keeps the codes that all the scans yield. Otherwise one scan is enough, and a code
    // that UNION ALL repeats makes no difference to IN.
    conditions.add("itemCode IN (" + joined(scans, needsAll ? " INTERSECT " : " UNION ALL ") + ')');
}

using Sellable = std::map<std::string, std::string>;

Sellable isSellable(Conditions &conditions, const QString &today)
{
    return {
        {batchTable, POSItemBatchDAO::isUnexpired(conditions.parameter(today))},
        {serialTable, POSItemSerialDAO::isActive},
    };
}

// Groups the filters so that a table is read once for all its columns: filters on code, title and
// barcode give two tests for the item table and one for the barcodes. A batch or serial must also
// be sellable, so an expired batch does not lead to its item.
TestsByTable testsOf(Conditions &conditions, const std::vector<Filter> &filters, const Sellable &sellable)
{
    TestsByTable tests;
    for (const auto &[column, text] : filters) {
        const auto [table, name] = tableAndNameOf(column);
        const auto lowered = text.toLower();
        const auto test = name + " LIKE " + conditions.parameter(likeContaining(lowered));
        tests[table].push_back({name, lowered, sellable.contains(table) ? test + " AND " + sellable.at(table) : test});
    }
    return tests;
}

bool needsAllOf(const ItemSearch &search)
{
    return search.mode != SearchMode::Standard;
}

std::optional<Candidates> fewCandidates(Connection &db, const ItemSearch &search, const QString &today)
{
    // Just the columns and texts of these tests are used. findPage() builds its own, since
    // placeholders belong to the conditions that made them.
    Conditions unused;
    return fewCandidates(db, testsOf(unused, search.filters, isSellable(unused, today)), needsAllOf(search));
}

std::vector<POSItem> findPage(Connection &db, const ItemSearch &search, const QString &today, Approach approach,
                              const std::optional<Candidates> &candidates = {})
{
    Conditions conditions;
    conditions.add("disabled = 0");
    conditions.addIsAnyOf("itemGroupId",
                          search.itemGroups.empty() ? QStringList{""} : mapTexts(search.itemGroups, &TitledItem::id));
    if (search.inStockOnly)
        conditions.add("quantity > 0 OR isStockItem = 0");

    // The date is bound once; the same condition then serves the filter tests and the check of the
    // item's rows at the end.
    const Sellable sellable = isSellable(conditions, today);
    const TestsByTable tests = testsOf(conditions, search.filters, sellable);
    const bool needsAll = needsAllOf(search);
    if (approach == Approach::WalkFirstItems)
        addWalk(db, conditions, tests, needsAll ? " AND " : " OR ");
    else if (!tests.empty())
        addScans(db, conditions, tests, needsAll, candidates);

    // MAX gives NULL for an item without such rows, and 0 when none of them can be sold.
    for (const auto &[table, test] : sellable)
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

std::optional<QString> batchNamed(const std::vector<POSBatch> &batches, const QString &text)
{
    const auto ids = mapL(batches, &POSBatch::batchId);
    const auto *id = firstWhere(ids, [&](const auto &candidate) { return equalsIgnoreCase(candidate, text); });
    return id ? std::optional(*id) : std::nullopt;
}

// "SN-12" is part of "SN-123", so the whole number goes first.
std::optional<QString> serialNamed(const std::vector<POSSerial> &serials, const QString &text)
{
    const auto numbers = mapL(serials, &POSSerial::serialNumber);
    for (const auto isHit : {equalsIgnoreCase, containsIgnoreCase}) {
        if (const auto *number = firstWhere(numbers, [&](const auto &candidate) { return isHit(candidate, text); }))
            return *number;
    }
    return std::nullopt;
}

} // namespace

std::vector<POSItem> ItemSearchDAO::search(Connection &db, ItemSearch search, const QString &today)
{
    // A blank field asks for nothing. Kept, it would still demand a row in its table, so a blank
    // batch number would drop the items without batches.
    if (search.mode == SearchMode::Advanced)
        std::erase_if(search.filters, [](const Filter &filter) { return filter.text.isEmpty(); });
    if (search.filters.empty())
        return findPage(db, search, today, Approach::ScanTables);
    // Few rows that contain the texts are read quicker than the first items are walked.
    const auto candidates = fewCandidates(db, search, today);
    if (!candidates) {
        auto items = findPage(db, search, today, Approach::WalkFirstItems);
        // With offset 20 and page size 10, a full page means at least 30 matches among the first
        // items. Items come in the order of their codes, so later ones cannot change that page. A
        // shorter page proves nothing, and the tables are scanned.
        if (std::ssize(items) == search.pageSize)
            return items;
    }
    return findPage(db, search, today, Approach::ScanTables, candidates);
}

bool ItemSearchDAO::prepareTexts(Connection &db)
{
    bool isDone = true;
    // prepare() stands before isDone so that && cannot skip it: an unfinished index does not keep
    // the ones after it from getting their turn.
    for (const auto &[table, index] : textIndexes)
        isDone = index.prepare(db) && isDone;
    return isDone;
}

// Makes at most one check per call and returns false after it, even if it was the last, so the
// caller has to repeat the call until it gets true.
bool ItemSearchDAO::checkTexts(Connection &db, const DigestsAhead *ahead)
{
    for (const auto &[table, index] : textIndexes) {
        if (!index.isChecked(db)) {
            index.check(db, ahead);
            return false;
        }
    }
    return true;
}

std::vector<DigestsAhead::Query> ItemSearchDAO::textsToCheck(Connection &db)
{
    std::vector<DigestsAhead::Query> queries;
    for (const auto &[table, index] : textIndexes) {
        if (!index.isChecked(db)) {
            if (auto query = index.rowsToCheck(db))
                queries.push_back(std::move(*query));
        }
    }
    return queries;
}

qint64 ItemSearchDAO::textsSize(Connection &db)
{
    qint64 size = 0;
    for (const auto &[table, index] : textIndexes)
        size += index.size(db);
    return size;
}

std::vector<MatchedFields> ItemSearchDAO::matchedFields(Connection &db, const QStringList &itemCodes,
                                                        const std::vector<Filter> &filters, const QString &today)
{
    // The rows of the whole page at once, rather than two look-ups for each of its items.
    const auto batchText = textFor(ItemColumn::BatchNumber, filters);
    const auto serialText = textFor(ItemColumn::SerialNumber, filters);
    // The batches are fetched without the text, since batchNamed() wants the whole number, while a
    // serial may match in part and is filtered in the query.
    auto batches = batchText.isEmpty() || itemCodes.isEmpty()
                       ? std::map<QString, std::vector<POSBatch>>()
                       : POSItemBatchDAO::getBatchesByItemCodes(db, itemCodes, {}, today);
    auto serials = serialText.isEmpty() || itemCodes.isEmpty()
                       ? std::map<QString, std::vector<POSSerial>>()
                       : POSItemSerialDAO::getSerialsByItemCodes(db, itemCodes, serialText);
    return mapL(itemCodes, [&](const QString &itemCode) -> MatchedFields {
        // A matching batch goes first and leaves the serial unset, even if one would match too. An
        // item without rows gets an empty list from [], and so no field.
        if (const auto batch = batchNamed(batches[itemCode], batchText))
            return {.batchNumber = batch};
        return {.serialNumber = serialNamed(serials[itemCode], serialText)};
    });
}

std::vector<POSItem> ItemSearchDAO::variants(Connection &db, const QString &templateId,
                                             const QMap<QString, QString> &attributes, int offset, int pageSize)
{
    Conditions conditions;
    conditions.add("variantOf = " + conditions.parameter(templateId));
    // An item has to meet the condition of each attribute with a value. Colour "Red" with an empty
    // Size adds one condition, so all sizes stay.
    for (const auto &[attribute, value] : attributes.asKeyValueRange()) {
        if (value.isEmpty())
            continue;
        const auto hasName = "attribute = " + conditions.parameter(attribute);
        conditions.add("itemCode IN (SELECT itemCode FROM POSItemVariantAttributeEntity WHERE " + hasName
                       + " AND attributeValue = " + conditions.parameter(value) + ')');
    }
    return POSItemDAO::getPage(db, conditions, offset, pageSize);
}
