// What the server knows just now of how much there is of an item, and where.
#pragma once

#include "domain/items/warehouse_stock.h"
#include "domain/master_data/item_out.h"

class Wire;

struct ItemStockOut
{
    QString itemCode;
    double qty = 0;
    std::vector<WarehouseStock> warehouseStock;
};

struct ItemListStockOut
{
    std::vector<ItemStockOut> items;
};

struct ItemQuickInfoEntryOut
{
    QString itemCode;
    double qty = 0;
    // No value and 0 stay distinct here, though availableQty() counts both as nothing reserved.
    std::optional<double> reservedQty;
    std::optional<CodingOut> coding;
    bool applicableForOffer = false;

    // Not clamped at zero: qty 10 with 3 reserved gives 7, qty 10 without a reserved quantity
    // gives 10, and qty 2 with 5 reserved gives -3.
    double availableQty() const { return qty - reservedQty.value_or(0); }
};

struct ItemQuickInfoOut
{
    std::vector<ItemQuickInfoEntryOut> items;
};

struct LocationsOut
{
    QString id;
    QString title;
    double qty = 0;

    // Leaves the quantity out, so a caller that needs it must keep the location itself.
    TitledItem toTitledItem() const { return {id, title}; }
};

struct PickingLocationOut
{
    std::vector<LocationsOut> locations;
};

void wireFields(Wire &wire, CodingOut &coding);
void wireFields(Wire &wire, ItemListStockOut &list);
void wireFields(Wire &wire, ItemQuickInfoOut &list);
void wireFields(Wire &wire, PickingLocationOut &list);
