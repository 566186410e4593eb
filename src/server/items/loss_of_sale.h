// What is exchanged to record that a customer asked for items and left without them.
#pragma once

#include "core/titled_item.h"

#include <vector>

class Wire;

struct LossOfSalesReasonsOut
{
    std::vector<TitledItem> reasons;
};

struct LossOfSalesItemIn
{
    // The item's code.
    QString item;
    double qty = 0;
    double rate = 0;
};

struct LossOfSaleIn
{
    std::vector<LossOfSalesItemIn> items;
    QString reason;
    QString description;
    std::optional<QString> customer;
};

void wireFields(Wire &wire, LossOfSalesReasonsOut &list);
void wireFields(Wire &wire, LossOfSaleIn &loss);
