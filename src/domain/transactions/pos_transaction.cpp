#include "domain/transactions/pos_transaction.h"

#include "core/lists.h"
#include "domain/cart/cart_line.h"

namespace {

// An upload is billed at this price, so it follows a rate that has left the price list: a batch's own price, or one
// typed for an item that has none. Choosing another unit alone does not change it.
double billedPriceOf(const CartLine &line)
{
    const double listed = line.priceListRate.value_or(0);
    const double factor = line.conversionFactorOf(line.selectedUOM).value_or(1);
    return line.rate == listed || line.rate == listed * factor ? listed : line.rate / factor;
}

} // namespace

POSTransactionItem POSTransactionItem::fromTableItem(const CartLine &line)
{
    const double price = billedPriceOf(line);
    return {.id = line.id,
            .title = line.title,
            .priceListRate = price,
            .taxPercent = line.taxPercent(),
            .untaxedPrice = line.enteredRate,
            .discountValue = line.enteredDiscountValue,
            .quantity = line.enteredQuantity,
            .lineNumber = line.lineNumber,
            .serialNumber = line.serialNumber,
            .batchNumber = line.batchCode,
            .selectedUOM = line.selectedUOM,
            .basePrice = line.originPrice.value_or(price)};
}

double POSTransaction::totalQuantity() const
{
    return sumOf(items, &POSTransactionItem::quantity);
}
