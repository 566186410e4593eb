/*
 * Copies one price into the domain's record, where uom and priceListRate go by the names
 * unitOfMeasurement and rate.
 */
#include "domain/master_data/item_price_out.h"

ItemPrice ItemPriceOut::toDomainModel() const
{
    return {
        .id = id,
        .itemCode = itemCode,
        .batchNumber = batchNumber,
        .unitOfMeasurement = uom,
        .currency = currency,
        .rate = priceListRate,
        .priceList = priceList,
    };
}
