/*
 * Sums stock field by field. No warehouses give zeros, and the name stays empty because the loop
 * does not touch it.
 */
#include "domain/items/warehouse_stock.h"

WarehouseStock totalStock(const std::vector<WarehouseStock> &warehouses)
{
    WarehouseStock total;
    for (const WarehouseStock &stock : warehouses) {
        total.qty += stock.qty;
        total.reservedQty += stock.reservedQty;
        total.qtyInTransit += stock.qtyInTransit;
        total.orderedQty += stock.orderedQty;
    }
    return total;
}
