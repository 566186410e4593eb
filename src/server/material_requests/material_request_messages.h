// What is exchanged to list, create and stop requests for stock, and to transfer what they ask for.
#pragma once

#include "domain/material_requests/material_request.h"

#include <QStringList>
#include <QUrl>

class Wire;

// What is empty or absent does not narrow the list.
struct MaterialRequestFilter
{
    QString warehouse;
    // "yyyy-MM-dd"
    std::optional<QString> scheduleDate;
    QString search;
};

struct MaterialRequestResponseOut
{
    std::vector<MaterialRequest> materialRequests;
};

struct WarehousesResponseOut
{
    QStringList warehouses;
};

struct MaterialRequestInputItem
{
    QString itemCode;
    qint64 qty = 0;
};

struct CreateMaterialRequestInputModel
{
    QString posProfileId;
    // Where the stock is asked from.
    QString defaultSourceWarehouse;
    std::vector<MaterialRequestInputItem> items;
    // "yyyy-MM-dd"
    QString scheduleDate;
};

struct MaterialTransactionOut
{
    std::optional<QString> materialRequest;
    std::optional<QString> transferStatus;
    std::optional<QString> stockEntryId;
};

struct MaterialRequestItemIn
{
    QString itemCode;
    double qty = 0;
    std::optional<QString> pickingLocation;
};

struct ValidateMaterialRequestIn
{
    QString materialRequest;
    QString posProfile;
    // That of this request's last validation.
    std::optional<QString> stockEntry;
    MaterialRequestType transferType = MaterialRequestType::Inward;
    std::vector<MaterialRequestItemIn> items;
};

struct SubmitMaterialTransferIn
{
    QString materialRequest;
    QString posProfile;
    QString stockEntry;
};

struct MaterialRequestItemOut
{
    QString itemCode;
    double qty = 0;
    QString uom;
    std::optional<TitledItem> pickingLocation;
};

// The answer both to a validation and to a submission.
struct ValidateMaterialRequestOut
{
    QString materialRequest;
    QString stockEntryId;
    std::vector<MaterialRequestItemOut> items;
    std::optional<QUrl> pdf;
};

void wireFields(Wire &wire, MaterialRequestResponseOut &page);
void wireFields(Wire &wire, MaterialRequestDetails &request);
void wireFields(Wire &wire, WarehousesResponseOut &list);
void wireFields(Wire &wire, CreateMaterialRequestInputModel &request);
void wireFields(Wire &wire, MaterialTransactionOut &transaction);
void wireFields(Wire &wire, ValidateMaterialRequestIn &transfer);
void wireFields(Wire &wire, SubmitMaterialTransferIn &transfer);
void wireFields(Wire &wire, ValidateMaterialRequestOut &transfer);
