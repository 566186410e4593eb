/*
 * Maps the messages about stock requests to the server's JSON keys, with one wireFields overload
 * per struct. A list such as `items` is mapped by a single field call, which relies on the
 * overload for the element type. Overloads for such elements are static because they are used only
 * here, while those of whole messages are declared in the header, where OperationClient and toJson
 * can reach them.
 */
#include "server/material_requests/material_request_messages.h"

#include "server/wire.h"

static void wireFields(Wire &wire, MaterialRequest &request)
{
    wire.field("id", request.id);
    wire.field("status", request.status);
    wire.field("transfer_status", request.transferStatus);
    wire.field("transfer_type", request.transferType);
    wire.field("source_warehouse", request.sourceWarehouse);
    wire.field("target_warehouse", request.targetWarehouse);
    wire.field("schedule_date", request.scheduleDate);
}

void wireFields(Wire &wire, MaterialRequestResponseOut &page)
{
    wire.field("material_requests", page.materialRequests);
}

static void wireFields(Wire &wire, MaterialRequestDetailsItem &line)
{
    wire.field("item_code", line.itemCode);
    // Lists the name and type of a key that MaterialRequestDetailsItem has no member for; to start
    // using one, add the member and turn dropped into field.
    wire.dropped<QString>("item_name");
    wire.field("price_list_rate", line.priceListRate);
    wire.field("qty", line.qty);
    wire.field("uom", line.uom);
    wire.dropped<std::optional<QString>>("source_warehouse");
    wire.dropped<std::optional<QString>>("target_warehouse");
    wire.dropped<std::optional<QString>>("image");
    wire.dropped<QString>("description");
    wire.dropped<double>("stock_qty");
    wire.dropped<std::optional<QString>>("schedule_date");
    wire.field("picking_location", line.pickingLocation);
}

void wireFields(Wire &wire, MaterialRequestDetails &request)
{
    wire.field("id", request.id);
    wire.field("status", request.status);
    wire.field("transfer_status", request.transferStatus);
    wire.dropped<QString>("transaction_date");
    wire.field("default_source_warehouse", request.defaultSourceWarehouse);
    wire.dropped<QString>("default_target_warehouse");
    wire.field("schedule_date", request.scheduleDate);
    wire.dropped<std::optional<QString>>("stock_entry_id");
    wire.field("items", request.items);
}

void wireFields(Wire &wire, WarehousesResponseOut &list)
{
    wire.dropped<QString>("pos_profile_id");
    wire.field("warehouses", list.warehouses);
}

// Quantities in a new request are whole numbers, qint64, while the lines of a transfer below use
// double and can carry 2.5.
static void wireFields(Wire &wire, MaterialRequestInputItem &line)
{
    wire.field("item_code", line.itemCode);
    wire.field("qty", line.qty);
}

void wireFields(Wire &wire, CreateMaterialRequestInputModel &request)
{
    wire.field("pos_profile_id", request.posProfileId);
    wire.field("default_source_warehouse", request.defaultSourceWarehouse);
    wire.field("items", request.items);
    wire.field("schedule_date", request.scheduleDate);
}

void wireFields(Wire &wire, MaterialTransactionOut &transaction)
{
    // All three members are optional, so code that creates or stops a request must check each
    // before using it.
    wire.field("material_request", transaction.materialRequest);
    wire.field("transfer_status", transaction.transferStatus);
    wire.field("stock_entry_id", transaction.stockEntryId);
}

static void wireFields(Wire &wire, MaterialRequestItemIn &line)
{
    wire.field("item_code", line.itemCode);
    wire.field("qty", line.qty);
    wire.field("picking_location", line.pickingLocation);
}

void wireFields(Wire &wire, ValidateMaterialRequestIn &transfer)
{
    wire.field("material_request", transfer.materialRequest);
    wire.field("pos_profile", transfer.posProfile);
    // The answer names this value `stock_entry_id`, but it goes back under `stock_entry`; the
    // spelling depends on the direction and must not be unified.
    wire.field("stock_entry", transfer.stockEntry);
    // The type is sent as text made by toString, a temporary with no member behind it, which is
    // why this is constant and not field.
    wire.constant("transfer_type", toString(transfer.transferType));
    wire.field("items", transfer.items);
}

void wireFields(Wire &wire, SubmitMaterialTransferIn &transfer)
{
    wire.field("material_request", transfer.materialRequest);
    wire.field("pos_profile", transfer.posProfile);
    wire.field("stock_entry", transfer.stockEntry);
}

static void wireFields(Wire &wire, MaterialRequestItemOut &line)
{
    wire.field("item_code", line.itemCode);
    wire.field("qty", line.qty);
    wire.field("uom", line.uom);
    // Comes back as a TitledItem, whereas MaterialRequestItemIn sends a plain text under the same
    // key.
    wire.field("picking_location", line.pickingLocation);
    wire.dropped<std::optional<QString>>("schedule_date");
}

void wireFields(Wire &wire, ValidateMaterialRequestOut &transfer)
{
    wire.field("material_request", transfer.materialRequest);
    wire.dropped<std::optional<QString>>("transfer_status");
    wire.field("stock_entry_id", transfer.stockEntryId);
    wire.field("items", transfer.items);
    wire.field("pdf", transfer.pdf);
}
