// A request to move stock between the profile's warehouse and another one.
#pragma once

#include "core/titled_item.h"

#include <vector>

// Seen from the profile's warehouse.
enum class MaterialRequestType { Inward, Outward };

// The server's text.
QString toString(MaterialRequestType type);

// One row of a list. The statuses and the date are the server's texts.
struct MaterialRequest
{
    QString id;
    QString status;
    QString transferStatus;
    QString transferType;
    QString sourceWarehouse;
    QString targetWarehouse;
    QString scheduleDate;
};

struct MaterialRequestDetailsItem
{
    QString itemCode;
    double qty = 0;
    std::optional<QString> uom;
    double priceListRate = 0;
    std::optional<TitledItem> pickingLocation;
};

struct MaterialRequestDetails
{
    QString id;
    QString status;
    QString scheduleDate;
    QString transferStatus;
    QString defaultSourceWarehouse;
    std::vector<MaterialRequestDetailsItem> items;
};
