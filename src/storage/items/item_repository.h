// The site's items: searching and looking them up, their batches, serials, prices and templates, and storing downloads.
#pragma once

#include "core/task.h"
#include "domain/items/item_search.h"
#include "domain/items/item_template.h"

#include <QMap>

class Clock;
class Connection;
class POSDatabase;

// Items come with their price in the given list and all their details, but without their batches.
class POSItemRepository
{
public:
    static constexpr int variantPageSize = 10;

    POSItemRepository(POSDatabase &database, Clock &clock) : m_database(database), m_clock(clock) {}

    // One page of the enabled items that can be sold, in the order of their codes. Once the request is superseded,
    // the search stops and throws SupersededRead.
    Task<std::vector<SearchItemResult>> searchItems(ItemSearch search,
                                                    std::optional<LatestRequest::Ticket> request = std::nullopt) const;

    Task<std::optional<POSItem>> tryGetById(QString priceList, QString itemCode) const;
    // Those of the codes that are stored, in the order of the codes.
    Task<std::vector<POSItem>> getByIds(QString priceList, QStringList itemCodes) const;

    // Throws, with a localised text, when several items carry the barcode.
    Task<std::optional<POSItem>> tryFindByBarcode(QString priceList, QString barcode) const;

    // `attributes` maps names to the wanted values; an empty value asks for nothing.
    Task<std::vector<POSItem>> getItemVariants(QString priceList, QString templateId, int offset,
                                               QMap<QString, QString> attributes) const;
    Task<std::vector<ItemTemplate>> getAllTemplates() const;
    Task<QStringList> getItemBrands(QString text = {}) const;

    // Unexpired batches and active serials whose numbers contain the texts.
    Task<std::vector<POSBatch>> getBatchesByItemCode(QString itemCode, QString batchText = {}) const;
    Task<std::vector<POSSerial>> getSerialsByItemCode(QString itemCode, QString serialText = {},
                                                      QString batchText = {}) const;
    Task<std::optional<POSBatch>> getBatchWithSpecificSerial(QString itemCode, QString serialNumber) const;

    Task<std::optional<ItemPrice>> getItemPrice(QString priceList, QString itemCode, QString batchId) const;
    Task<std::vector<ItemUnitOfMeasurement>> getItemUnitOfMeasures(QString itemCode) const;

    // Looks up an item as a scan does and the first page as a search does, so that the first of them finds what they
    // read ready. For the work that readies look-ups in the background.
    std::function<void(Connection &)> lookupRehearsal() const;
    // The same for a typed search, once the indexes of texts are filled.
    std::function<void(Connection &)> typedSearchRehearsal() const;

    // Takes over the server's stock, by item code. Sales and returns change it through their own repository.
    Task<> updateItemQuantities(QMap<QString, double> quantities) const;

    // Each stores a downloaded page as a whole or not at all. An item's lists replace those that were stored.
    Task<> saveItems(std::vector<POSItem> items) const;
    Task<> saveItemPrices(std::vector<ItemPrice> prices) const;
    Task<> saveTemplates(std::vector<ItemTemplate> templates) const;
    // Skips the serials of items that are not stored, so it belongs after saveItems().
    Task<> saveSerials(std::vector<POSSerial> serials) const;

private:
    QString today() const;

    POSDatabase &m_database;
    Clock &m_clock;
};
