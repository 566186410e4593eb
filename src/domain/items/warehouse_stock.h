// How much of an item a warehouse has, has promised and expects.
#pragma once

#include <QString>

#include <vector>

struct WarehouseStock
{
    QString warehouse;
    double qty = 0;
    double reservedQty = 0;
    double qtyInTransit = 0;
    double orderedQty = 0;
};

// Each quantity summed over the warehouses, under no name.
WarehouseStock totalStock(const std::vector<WarehouseStock> &warehouses);
