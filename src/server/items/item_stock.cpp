/*
 * Binds the stock, quick-info and picking-location messages to their wire keys, with one overload
 * per struct. A caller passes one of the list structs; its vector leads to the overload for the
 * entry, and that one to the types nested in it. The same binding serves reading and writing, so a
 * key is spelled only once. Overloads that the header does not declare are static, and stand above
 * those that use them so that lookup finds them.
 */
#include "server/items/item_stock.h"

#include "server/wire.h"

static void wireFields(Wire &wire, WarehouseStock &stock)
{
    wire.field("warehouse", stock.warehouse);
    wire.field("qty", stock.qty);
    wire.field("reserved_qty", stock.reservedQty);
    wire.field("qty_in_transit", stock.qtyInTransit);
    wire.field("ordered_qty", stock.orderedQty);
}

static void wireFields(Wire &wire, ItemStockOut &item)
{
    wire.field("item_code", item.itemCode);
    wire.field("qty", item.qty);
    wire.field("warehouse_stock", item.warehouseStock);
}

void wireFields(Wire &wire, ItemListStockOut &list)
{
    wire.field("items", list.items);
}

static void wireFields(Wire &wire, ItemSpecificCategoryOut &category)
{
    wire.field("parts_movement_code", category.partsMovementCode);
    wire.field("gross_profit_code", category.grossProfitCode);
    wire.field("cost_markup_percentage", category.costMarkupPercentage);
}

// Not static, unlike the overload above: the header declares it, so that other files can bind a
// struct that holds a CodingOut.
void wireFields(Wire &wire, CodingOut &coding)
{
    wire.field("company", coding.company);
    wire.field("warehouse", coding.warehouse);
}

static void wireFields(Wire &wire, ItemQuickInfoEntryOut &item)
{
    wire.field("item_code", item.itemCode);
    wire.field("qty", item.qty);
    wire.field("reserved_qty", item.reservedQty);
    wire.field("coding", item.coding);
    wire.field("applicable_for_offer", item.applicableForOffer);
}

void wireFields(Wire &wire, ItemQuickInfoOut &list)
{
    wire.field("items", list.items);
}

static void wireFields(Wire &wire, LocationsOut &location)
{
    wire.field("id", location.id);
    wire.field("title", location.title);
    wire.field("qty", location.qty);
}

void wireFields(Wire &wire, PickingLocationOut &list)
{
    wire.field("locations", list.locations);
}
