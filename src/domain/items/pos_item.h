// An item as the sale screens know it, and the base of every cart line.
#pragma once

#include "core/titled_item.h"
#include "domain/items/item_drug_info.h"
#include "domain/items/item_parts.h"

#include <QStringList>

#include <optional>
#include <vector>

struct POSItem
{
    QString id;
    QString title;
    bool disabled = false;
    TitledItem itemGroup;
    // Absent when the profile's price list has no price for the item.
    std::optional<double> priceListRate;
    std::optional<QString> imageUrl;
    double maxAllowedDiscountPercent = 0;
    QStringList barcodes;
    std::vector<ItemTax> taxes;
    std::vector<ItemUnitOfMeasurement> uoms;
    // Only a download gives these.
    std::optional<std::vector<POSBatch>> batches;
    QString defaultUOM;
    std::optional<double> maxAllowedQtyPerTransaction;
    QStringList alternatives;
    QStringList equivalents;
    // The stock in the profile's warehouse, in the default unit.
    double quantity = 0;
    bool isBatchRequired = false;
    bool isSerialRequired = false;
    std::optional<ItemDrugInfo> drugInfo;
    QString description;
    std::optional<QString> variantOf;
    std::vector<ItemAttributes> attributes;
    QString companyPartsMovementCode;
    QString companyGrossProfitCode;
    double companyCostMarkupPercentage = 0;
    QString warehousePartsMovementCode;
    QString warehouseGrossProfitCode;
    double warehouseCostMarkupPercentage = 0;
    std::optional<QString> brand;
    double minimumSellingRate = 0;
    bool applicableForOffer = false;
    bool isStockItem = false;

    // The price-list rate as it is displayed, and 0 without one.
    double price() const;
    QString displayPrice() const;
    QString displayPriceWithCurrency(const QString &currency) const;

    // The lowest price under that largest discount; under none, the minimum selling rate.
    double computeMaxDiscount(double percent) const;
    // The largest discount on one unit, a piece or a box, that sells at that rate. 0 stands for no limit.
    double maxAllowedDiscountValue(double unitRate) const;
    // Whether one sale may not hold that much of the item. A maximum of 0 or less is no limit.
    bool exceedsMaxQuantity(double quantityInSale) const;

    // Absent for a unit that the item does not list, or lists without a usable factor.
    std::optional<double> conversionFactorOf(const QString &unit) const;

    // A service has no stock, so its quantity stays as it is.
    void updateItemStock(double stock);
    void updateQuickInfo(bool hasOffer, double stock);
    void updateItemCompanyCoding(const QString &grossProfitCode, const QString &partsMovementCode, double costMarkup);
    void updateItemWarehouseCoding(const QString &grossProfitCode, const QString &partsMovementCode, double costMarkup);

    bool operator==(const POSItem &) const = default;
};

// The first of the codes that none of the items has.
std::optional<QString> firstMissingCode(const QStringList &codes, const std::vector<POSItem> &items);
