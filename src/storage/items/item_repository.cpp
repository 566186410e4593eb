/*
 * Offers the item tables to the rest of the program as tasks. A method wraps its work in a
 * function that the database runs with a connection, and the DAOs do the SQL inside it. Items on
 * their way out pass through assembled, which adds details and rates to bare rows. Downloads come
 * in through the save methods, and saveItems spreads an item over its row, details and batches.
 * What depends on the date gets it from today().
 */
#include "storage/items/item_repository.h"

#include "core/clock.h"
#include "core/lists.h"
#include "core/localizations.h"
#include "core/logging.h"
#include "core/stopwatch.h"
#include "storage/database.h"
#include "storage/items/item_batch_dao.h"
#include "storage/items/item_dao.h"
#include "storage/items/item_details_dao.h"
#include "storage/items/item_price_dao.h"
#include "storage/items/item_search_dao.h"
#include "storage/items/item_serial_dao.h"
#include "storage/items/template_dao.h"

namespace {

const auto logger = makeLogger("POS Item Repository");

// Turns bare rows into full items, in the order given and as many as came in. It queries once for
// each table and not once for each item, but the codes must differ, because ItemDetailsDAO::load
// fills one item for each code.
std::vector<POSItem> assembled(Connection &db, const QString &priceList, std::vector<POSItem> items)
{
    ItemDetailsDAO::load(db, items);
    POSItemPriceDAO::loadPriceListRates(db, priceList, items);
    return items;
}

// No item gives an empty result, one gives that item, and two or more throw. The parameters are
// taken by value because a coroutine outlives the call that started it, and the barcode is still
// needed after the wait.
Task<std::optional<POSItem>> onlyItemWith(QString barcode, Task<std::vector<POSItem>> lookUp)
{
    auto items = co_await lookUp;
    if (items.size() > 1)
        throw DatabaseError(valueOfFormat("barcode_on_several_items", {barcode}).toStdString());
    co_return items.empty() ? std::nullopt : std::optional(std::move(items.front()));
}

// An item that was edited during the download can come twice, and the later record is the newer one.
void dropSuperseded(std::vector<POSItem> &items)
{
    // Counts the records of each item, then counts down while walking the list, so that a record
    // goes as long as a later one follows. For A1, B, A2 the count of A is 2: A1 leaves 1 and is
    // dropped, B leaves 0 and stays, A2 leaves 0 and stays.
    QHash<QString, int> recordsLeft;
    for (const auto &item : items)
        ++recordsLeft[item.id];
    std::erase_if(items, [&](const POSItem &item) { return --recordsLeft[item.id] > 0; });
}

std::vector<SearchItemResult> searched(Connection &db, const ItemSearch &search, const QString &today)
{
    auto items = assembled(db, search.priceList, ItemSearchDAO::search(db, search, today));
    // The fields are matched to the items by position, so the codes have to be taken in the order
    // of the items, and before the loop below moves the items away.
    const auto matchedFields = ItemSearchDAO::matchedFields(db, mapTexts(items, &POSItem::id), search.filters, today);
    std::vector<SearchItemResult> results;
    results.reserve(items.size());
    for (std::size_t at = 0; at < items.size(); ++at)
        results.push_back({std::move(items[at]), matchedFields[at]});
    return results;
}

// One like the cashier's, in the group of the first item and the price list of the first price. Without a group it
// would walk every item and find none.
ItemSearch rehearsedSearch(Connection &db, std::vector<Filter> filters)
{
    // An empty database gives empty texts here, so a rehearsal still runs and finds nothing.
    const auto group = db.value<QString>("SELECT itemGroupId FROM POSItemEntity WHERE itemGroupId IS NOT NULL LIMIT 1")
                           .value_or(QString());
    return {.filters = std::move(filters),
            .itemGroups = {{group, group}},
            .priceList = db.value<QString>("SELECT priceList FROM POSItemPriceEntity LIMIT 1").value_or(QString())};
}

} // namespace

Task<std::vector<SearchItemResult>> POSItemRepository::searchItems(ItemSearch search,
                                                                   std::optional<LatestRequest::Ticket> request) const
{
    // The date is fixed when the search is asked for, not when the database gets to it. The
    // function holds copies of all it needs and does not touch the repository.
    return m_database.readGivingWay([search, today = today()](Connection &db) { return searched(db, search, today); },
                                    std::move(request));
}

Task<std::optional<POSItem>> POSItemRepository::tryGetById(QString priceList, QString itemCode) const
{
    return m_database.read([=](Connection &db) {
        // An unknown code skips the transform and stays empty. A row that exists goes in as a list
        // of one, so front() has an item to return.
        return POSItemDAO::getById(db, itemCode).transform([&](const POSItem &row) {
            return assembled(db, priceList, {row}).front();
        });
    });
}

Task<std::vector<POSItem>> POSItemRepository::getByIds(QString priceList, QStringList itemCodes) const
{
    return m_database.read([=](Connection &db) {
        // The result follows the order of the codes and leaves out unknown ones: A, X, A without a
        // stored X gives A twice, each with its details.
        std::vector<POSItem> items;
        for (const QString &code : itemCodes) {
            // One at a time: a document may list an item twice.
            if (auto row = POSItemDAO::getById(db, code))
                items.push_back(assembled(db, priceList, {std::move(*row)}).front());
        }
        return items;
    });
}

Task<std::optional<POSItem>> POSItemRepository::tryFindByBarcode(QString priceList, QString barcode) const
{
    // The codes are looked up as item rows first, so a barcode whose item has no row does not
    // count towards several items.
    return onlyItemWith(barcode, m_database.read([=](Connection &db) {
        const auto codes = ItemDetailsDAO::getItemCodesByBarcode(db, barcode);
        return assembled(db, priceList, POSItemDAO::getItemsByIds(db, codes));
    }));
}

Task<std::vector<POSItem>> POSItemRepository::getItemVariants(QString priceList, QString templateId, int offset,
                                                              QMap<QString, QString> attributes) const
{
    // The offset counts variants, and a call returns at most one page of them.
    return m_database.read([=](Connection &db) {
        return assembled(db, priceList, ItemSearchDAO::variants(db, templateId, attributes, offset, variantPageSize));
    });
}

Task<std::vector<ItemTemplate>> POSItemRepository::getAllTemplates() const
{
    return m_database.read(&TemplateDAO::getAllTemplates);
}

Task<QStringList> POSItemRepository::getItemBrands(QString text) const
{
    return m_database.read([=](Connection &db) { return POSItemDAO::getBrands(db, text); });
}

Task<std::vector<POSBatch>> POSItemRepository::getBatchesByItemCode(QString itemCode, QString batchText) const
{
    return m_database.read([=, today = today()](Connection &db) {
        return POSItemBatchDAO::getBatchesByItemCode(db, itemCode, batchText, today);
    });
}

Task<std::vector<POSSerial>> POSItemRepository::getSerialsByItemCode(QString itemCode, QString serialText,
                                                                     QString batchText) const
{
    return m_database.read(
        [=](Connection &db) { return POSItemSerialDAO::getSerialsByItemCode(db, itemCode, serialText, batchText); });
}

Task<std::optional<POSBatch>> POSItemRepository::getBatchWithSpecificSerial(QString itemCode,
                                                                            QString serialNumber) const
{
    return m_database.read([=](Connection &db) {
        // The result is empty as soon as one step finds nothing: no such serial for the item, a
        // serial without a batch, or a batch that is not stored. An expired batch is returned as
        // well.
        return POSItemSerialDAO::getSerialWithItemCode(db, itemCode, serialNumber)
            .and_then(&POSSerial::batchNumber)
            .and_then([&](const QString &batchId) { return POSItemBatchDAO::getById(db, batchId); });
    });
}

Task<std::optional<ItemPrice>> POSItemRepository::getItemPrice(QString priceList, QString itemCode,
                                                               QString batchId) const
{
    return m_database.read(
        [=](Connection &db) { return POSItemPriceDAO::getItemPrice(db, priceList, itemCode, batchId); });
}

Task<std::vector<ItemUnitOfMeasurement>> POSItemRepository::getItemUnitOfMeasures(QString itemCode) const
{
    return m_database.read([=](Connection &db) { return ItemDetailsDAO::getUnitsByItemCode(db, itemCode); });
}

// Runs the look-up by barcode and a search without filters on real data and drops the results. The
// function that it returns holds only the date, so it does not depend on the repository staying
// alive.
std::function<void(Connection &)> POSItemRepository::lookupRehearsal() const
{
    return [today = today()](Connection &db) {
        const ItemSearch search = rehearsedSearch(db, {});
        // Without any stored barcode this part is skipped and the search still runs.
        if (const auto barcode = db.value<QString>("SELECT barcode FROM POSItemBarcodeEntity LIMIT 1")) {
            const auto codes = ItemDetailsDAO::getItemCodesByBarcode(db, *barcode);
            assembled(db, search.priceList, POSItemDAO::getItemsByIds(db, codes));
        }
        searched(db, search, today);
    };
}

std::function<void(Connection &)> POSItemRepository::typedSearchRehearsal() const
{
    return [today = today()](Connection &db) {
        // Any text of three characters or more takes the way through the indexes of texts that a typed search takes.
        if (const auto title = db.value<QString>("SELECT itemTitle FROM POSItemEntity LIMIT 1"))
            searched(db, rehearsedSearch(db, standardFilters(*title)), today);
    };
}

Task<> POSItemRepository::updateItemQuantities(QMap<QString, double> quantities) const
{
    // Sets quantities and does not add to them, so repeating the call changes nothing more. Codes
    // that are not stored are passed over.
    return m_database.write([=](Connection &db) {
        for (const auto &[itemCode, quantity] : quantities.asKeyValueRange())
            POSItemDAO::updateItemQuantity(db, itemCode, quantity);
    });
}

Task<> POSItemRepository::saveItems(std::vector<POSItem> items) const
{
    // The function is mutable because dropSuperseded shortens the list that it holds.
    return m_database.write([items = std::move(items)](Connection &db) mutable {
        const Stopwatch stopwatch;
        // Has to come first. The steps below would otherwise merge both records of an item: its
        // lists would get the rows of both, and batches that only the older record names would
        // stay.
        dropSuperseded(items);
        POSItemDAO::saveEntities(db, items);
        ItemDetailsDAO::replace(db, items);
        POSItemBatchDAO::replaceBatches(db, items);
        // The number is that of the items left after superseded records were dropped.
        logger.info(QString("Saved %1 items in %2").arg(items.size()).arg(stopwatch.toString()));
    });
}

Task<> POSItemRepository::saveItemPrices(std::vector<ItemPrice> prices) const
{
    return m_database.write(
        [prices = std::move(prices)](Connection &db) { POSItemPriceDAO::saveEntities(db, prices); });
}

Task<> POSItemRepository::saveTemplates(std::vector<ItemTemplate> templates) const
{
    return m_database.write(
        [templates = std::move(templates)](Connection &db) { TemplateDAO::saveTemplates(db, templates); });
}

Task<> POSItemRepository::saveSerials(std::vector<POSSerial> serials) const
{
    return m_database.write(
        [serials = std::move(serials)](Connection &db) { POSItemSerialDAO::saveEntities(db, serials); });
}

// A batch expires at midnight UTC.
QString POSItemRepository::today() const
{
    // Gives the form in which expiry dates are compared. At 01:30 on 2025-03-06 in a zone three
    // hours ahead of UTC, this is still 2025-03-05, and a batch that expires on that day is still
    // offered.
    return m_clock.now().toUTC().date().toString(Qt::ISODate);
}
