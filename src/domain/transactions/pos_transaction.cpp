#include "domain/transactions/pos_transaction.h"

#include "core/lists.h"
#include "domain/cart/cart_line.h"

POSTransactionItem POSTransactionItem::fromTableItem(const CartLine &line)
{
    const double price = line.priceListRate.value_or(line.rate);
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
