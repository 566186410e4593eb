#include "domain/master_data/item_out.h"

#include "core/lists.h"

ItemTax ItemTaxOut::toDomainModel(const QString &itemCode) const
{
    return {.id = id, .rate = rate, .itemCode = itemCode};
}

ItemUnitOfMeasurement ItemUOMOut::toDomainModel(const QString &itemCode) const
{
    // The server's id of the unit becomes the text that POSItem::conversionFactorOf searches for.
    return {.itemCode = itemCode, .unitOfMeasurement = id, .conversionFactor = conversionFactor};
}

POSBatch BatchOut::toDomain() const
{
    return {.batchId = batchNo, .productionDate = productionDate, .expiryDate = expiryDate, .quantity = qty};
}

POSItem ItemOut::toDomainModel() const
{
    // The coding can be missing as a whole or lack this half. Both cases end in empty codes and a
    // markup of 0, so the fields below can be filled without a check.
    const auto company = coding.and_then(&CodingOut::company).value_or(ItemSpecificCategoryOut{});
    const auto warehouse = coding.and_then(&CodingOut::warehouse).value_or(ItemSpecificCategoryOut{});
    // The field applicableForOffer is not set here and keeps its default of false until
    // POSItem::updateQuickInfo changes it. The batches are set even when the server's list is
    // empty, so a downloaded item holds an empty list, not an absent one.
    return {
        .id = id,
        .title = title,
        .disabled = disabled,
        .itemGroup = itemGroup,
        .priceListRate = priceListRate,
        .imageUrl = imageUrl,
        .maxAllowedDiscountPercent = maxAllowedDiscountPercent,
        .barcodes = barcodes,
        .taxes = mapL(taxes, [&](const auto &tax) { return tax.toDomainModel(id); }),
        .uoms = mapL(uoms, [&](const auto &unit) { return unit.toDomainModel(id); }),
        .batches = mapL(batches, &BatchOut::toDomain),
        .defaultUOM = uom,
        .maxAllowedQtyPerTransaction = maxAllowedQtyPerTransaction,
        .alternatives = alternatives,
        .equivalents = equivalents,
        .quantity = quantity,
        .isBatchRequired = hasBatchNumber,
        .isSerialRequired = hasSerialNumber,
        .drugInfo = drugInfo,
        .description = description,
        .variantOf = variantOf,
        .attributes = itemAttributes,
        .companyPartsMovementCode = company.partsMovementCode,
        .companyGrossProfitCode = company.grossProfitCode,
        .companyCostMarkupPercentage = company.costMarkupPercentage,
        .warehousePartsMovementCode = warehouse.partsMovementCode,
        .warehouseGrossProfitCode = warehouse.grossProfitCode,
        .warehouseCostMarkupPercentage = warehouse.costMarkupPercentage,
        .brand = brand,
        .minimumSellingRate = minimumSellingRate,
        .isStockItem = isStockItem,
    };
}
