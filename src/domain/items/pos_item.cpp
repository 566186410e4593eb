/*
 * Works out prices, discount limits and unit factors from an item's own fields, and refreshes its
 * stock, offer flag and coding in place. The price calculations start from the price-list rate,
 * which may be absent: the numeric ones then count it as 0, the displayed ones show a text.
 */
#include "domain/items/pos_item.h"

#include "core/lists.h"
#include "core/localizations.h"
#include "core/money.h"

double POSItem::price() const
{
    return Money(priceListRate.value_or(0)).amount();
}

QString POSItem::displayPrice() const
{
    return priceListRate ? asFixed(*priceListRate) : valueOf("NA");
}

QString POSItem::displayPriceWithCurrency(const QString &currency) const
{
    // The currency is left off when there is no rate, since it would then follow the "NA" text.
    return priceListRate ? displayPrice() + ' ' + currency : displayPrice();
}

double POSItem::computeMaxDiscount(double percent) const
{
    // At a price of 200, 15 percent gives 200 - 200 * 0.15 = 170.
    return percent == 0 ? minimumSellingRate : price() - price() * (percent / 100);
}

double POSItem::maxAllowedDiscountValue(double unitRate) const
{
    // With 10 percent allowed, a box sold at 60 gives 10 * 60 / 100 = 6.
    return maxAllowedDiscountPercent * unitRate / 100;
}

bool POSItem::exceedsMaxQuantity(double quantityInSale) const
{
    // An absent maximum becomes 0 and so limits nothing.
    const double maximum = maxAllowedQtyPerTransaction.value_or(0);
    // A sum of fractions, such as 0.1 + 0.2, can land a hair above the maximum that it meets.
    return maximum > 0 && withoutNoise(quantityInSale - maximum) > 0;
}

std::optional<double> POSItem::conversionFactorOf(const QString &unit) const
{
    const auto *uom = firstWhere(uoms, [&](const auto &candidate) { return candidate.unitOfMeasurement == unit; });
    // A factor that is returned is above 0, so a caller can divide by it.
    return uom && uom->conversionFactor > 0 ? std::optional(uom->conversionFactor) : std::nullopt;
}

void POSItem::updateItemStock(double stock)
{
    if (isStockItem)
        quantity = stock;
}

void POSItem::updateQuickInfo(bool hasOffer, double stock)
{
    updateItemStock(stock);
    // Set for services too, unlike the stock.
    applicableForOffer = hasOffer;
}

void POSItem::updateItemCompanyCoding(const QString &grossProfitCode, const QString &partsMovementCode,
                                      double costMarkup)
{
    companyGrossProfitCode = grossProfitCode;
    companyPartsMovementCode = partsMovementCode;
    companyCostMarkupPercentage = costMarkup;
}

void POSItem::updateItemWarehouseCoding(const QString &grossProfitCode, const QString &partsMovementCode,
                                        double costMarkup)
{
    warehouseGrossProfitCode = grossProfitCode;
    warehousePartsMovementCode = partsMovementCode;
    warehouseCostMarkupPercentage = costMarkup;
}

std::optional<QString> firstMissingCode(const QStringList &codes, const std::vector<POSItem> &items)
{
    // The order of the codes decides which one is reported. An empty list of codes gives no
    // result.
    const auto missing = std::ranges::find_if(
        codes, [&](const QString &code) { return std::ranges::find(items, code, &POSItem::id) == items.end(); });
    return missing == codes.end() ? std::nullopt : std::optional(*missing);
}
