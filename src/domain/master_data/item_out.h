// Items as the server sends them, in pages and in zipped packages.
#pragma once

#include "core/titled_item.h"
#include "domain/items/pos_item.h"

#include <QUrl>

#include <optional>
#include <vector>

// A tax as it is nested in an item. The item's code is added on conversion.
struct ItemTaxOut
{
    QString id;
    double rate = 0;

    ItemTax toDomainModel(const QString &itemCode) const;
};

// A unit that the item can be sold in.
struct ItemUOMOut
{
    QString id;
    // The default of 1 is a usable factor, whereas POSItem::conversionFactorOf treats 0 or less as
    // absent.
    double conversionFactor = 1;

    ItemUnitOfMeasurement toDomainModel(const QString &itemCode) const;
};

// A batch without its item's code, whether it is nested in an item or listed in the master data.
struct BatchOut
{
    QString batchNo;
    std::optional<QString> productionDate;
    std::optional<QString> expiryDate;
    double qty = 0;

    POSBatch toDomain() const;
};

// The coding of an item at one level, either the company or the warehouse.
struct ItemSpecificCategoryOut
{
    QString partsMovementCode;
    QString grossProfitCode;
    double costMarkupPercentage = 0;
};

struct CodingOut
{
    std::optional<ItemSpecificCategoryOut> company;
    std::optional<ItemSpecificCategoryOut> warehouse;
};

// The server sends exactly what the domain record holds.
using ItemDrugInfoOut = ItemDrugInfo;

struct ItemOut
{
    QString id;
    QString title;
    bool disabled = false;
    double quantity = 0;
    double priceListRate = 0;
    double maxAllowedDiscountPercent = 0;
    TitledItem itemGroup;
    QStringList barcodes;
    std::vector<ItemTaxOut> taxes;
    std::vector<BatchOut> batches;
    std::optional<QString> imageUrl;
    // The default unit, which becomes POSItem::defaultUOM.
    QString uom;
    bool hasBatchNumber = false;
    bool hasSerialNumber = false;
    // The default of 0 sets no limit, as POSItem::exceedsMaxQuantity reads it.
    double maxAllowedQtyPerTransaction = 0;
    std::vector<ItemUOMOut> uoms;
    QString description;
    std::optional<ItemDrugInfoOut> drugInfo;
    QStringList alternatives;
    QStringList equivalents;
    std::optional<QString> variantOf;
    std::optional<QString> brand;
    double minimumSellingRate = 0;
    std::vector<ItemAttributes> itemAttributes;
    std::optional<CodingOut> coding;
    // True by default, the reverse of POSItem, so that POSItem::updateItemStock changes the item's
    // quantity unless this is set to false.
    bool isStockItem = true;

    POSItem toDomainModel() const;
};

// One page of items, which can also point to a package with more.
struct MasterItemDataOut
{
    std::optional<QString> nextPage;
    int numLeft = 0;
    std::vector<ItemOut> items;
    // The address of a ZIP file with further items.
    std::optional<QUrl> package;
};
