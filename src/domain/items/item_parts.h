// The small records that belong to an item: its taxes, units, prices, batches, serials and variant attributes.
#pragma once

#include <QString>

#include <optional>

// The item's own rate for one of the profile's sales taxes.
struct ItemTax
{
    QString id;
    double rate = 0;
    QString itemCode;

    bool operator==(const ItemTax &) const = default;
};

struct ItemUnitOfMeasurement
{
    QString itemCode;
    QString unitOfMeasurement;
    // How many of the item's default unit make one of this unit.
    double conversionFactor = 1;

    bool operator==(const ItemUnitOfMeasurement &) const = default;
};

struct ItemPrice
{
    QString id;
    QString itemCode;
    std::optional<QString> batchNumber;
    std::optional<QString> unitOfMeasurement;
    QString currency;
    double rate = 0;
    QString priceList;

    bool operator==(const ItemPrice &) const = default;
};

// The dates are the server's texts.
struct POSBatch
{
    QString batchId;
    std::optional<QString> productionDate;
    std::optional<QString> expiryDate;
    double quantity = 0;

    bool operator==(const POSBatch &) const = default;
};

struct POSSerial
{
    QString serialNumber;
    QString itemCode;
    std::optional<QString> batchNumber;
    QString status;

    bool operator==(const POSSerial &) const = default;
};

// One attribute of a variant, such as its size.
struct ItemAttributes
{
    QString attribute;
    QString attributeValue;

    bool operator==(const ItemAttributes &) const = default;
};
