/*
 * Prices one cart line from its quantity, its entered rate and its taxes. fromItem() builds the
 * line, setPrice() and update() change its stored figures, and the amounts are worked out from
 * those fields at each call, so nothing needs refreshing after an edit. Net and tax both rest on
 * unitNet(), which takes the included taxes out of enteredRate.
 */
#include "domain/cart/cart_line.h"

#include "core/lists.h"
#include "core/money.h"
#include "domain/profile/pos_profile_data.h"

#include <cmath>

CartLineTax CartLineTax::fromSalesTax(const SalesTax &tax, const std::vector<ItemTax> &itemTaxes)
{
    // An item's own rate wins even at 0, and the sign is dropped: -15 becomes 15.
    const auto *own = firstWhere(itemTaxes, [&](const ItemTax &candidate) { return candidate.id == tax.id; });
    return {.title = tax.title, .rate = std::abs(own ? own->rate : tax.rate), .isIncluded = tax.isIncluded};
}

CartLine CartLine::fromItem(const POSItem &item, const std::vector<SalesTax> &salesTaxes, const TitledItem &currency,
                            int lineNumber)
{
    CartLine line{item};
    line.setPrice(item.priceListRate.value_or(0));
    line.currency = currency;
    line.lineNumber = lineNumber;
    line.lineTaxes = mapL(salesTaxes, [&](const SalesTax &tax) { return CartLineTax::fromSalesTax(tax, item.taxes); });
    line.selectedUOM = item.defaultUOM;
    return line;
}

void CartLine::setPrice(double unitPrice)
{
    priceListRate = rate = enteredRate = unitPrice;
}

void CartLine::setOfferMarkers(bool isGiven, const std::optional<QString> &discountedFrom, const QStringList &offerIds)
{
    isGivenItem = isGiven;
    discountedQuantityFrom = discountedFrom;
    invoiceOfferId = offerIds;
    isOfferLine = isGiven || discountedFrom.has_value();
}

void CartLine::update(double newQuantity)
{
    // Read before selectedUOM is reset, or the factor would be the default unit's. A box of 12 at
    // 120 becomes a rate of 10; an unlisted unit counts as 1.
    const double factor = conversionFactorOf(selectedUOM).value_or(1);
    rate /= factor;
    enteredRate /= factor;
    enteredDiscountValue /= factor;
    selectedUOM = defaultUOM;
    enteredQuantity = newQuantity;
}

double CartLine::quantityInDefaultUnit() const
{
    return enteredQuantity * conversionFactorOf(selectedUOM).value_or(1);
}

double CartLine::taxPercent() const
{
    return sumOf(lineTaxes, &CartLineTax::rate);
}

double CartLine::taxesPercentIncluded() const
{
    return sumOf(lineTaxes, [](const CartLineTax &tax) { return tax.isIncluded ? tax.rate : 0; });
}

double CartLine::unitNet() const
{
    // 115 with 15 percent included gives 115 / 1.15 = 100; a further 5 percent that is not
    // included leaves this at 100 and makes taxValue() 20.
    return enteredRate / (1 + taxesPercentIncluded() / 100);
}

std::optional<double> CartLine::baseRate() const
{
    return conversionFactorOf(selectedUOM).transform([this](double factor) { return rate / factor; });
}

double CartLine::taxValue() const
{
    return taxPercent() / 100 * unitNet();
}

double CartLine::lineTaxValue() const
{
    return enteredQuantity * taxValue();
}

double CartLine::lineNet() const
{
    return toPrecision(enteredQuantity * unitNet());
}

double CartLine::lineTaxedTotal() const
{
    return lineNet() + lineTaxValue();
}

double CartLine::lineTotal() const
{
    return enteredRate * enteredQuantity;
}

double CartLine::lineDiscountValue() const
{
    return toPrecision(enteredQuantity * enteredDiscountValue);
}

double CartLine::enteredDiscountPercent() const
{
    // A rate of zero or less gives 0 rather than a division by zero.
    return rate > 0 ? enteredDiscountValue / rate * 100 : 0;
}
