// What an item search asks for, and what it finds.
#pragma once

#include "domain/items/pos_item.h"

enum class ItemColumn {
    Id,
    Title,
    BatchNumber,
    ItemGroupId,
    SerialNumber,
    Barcode,
    Description,
    Brand,
    DrugActiveIngredient,
    CompanyPartsMovementCode,
    CompanyGrossProfitCode,
    CompanyCostMarkupPercentage,
    WarehousePartsMovementCode,
    WarehouseGrossProfitCode,
    WarehouseCostMarkupPercentage,
};

// Holds when the column contains the text, in which "%" and "_" are wildcards.
struct Filter
{
    ItemColumn column = ItemColumn::Id;
    QString text;

    bool operator==(const Filter &) const = default;
};

enum class SearchMode {
    // Every filter must hold.
    Basic,
    // Any filter may hold.
    Standard,
    // Every filter that has a text must hold.
    Advanced,
};

// The filters of the standard search: one text, looked for in everything that identifies an item.
std::vector<Filter> standardFilters(const QString &text);

struct ItemSearch
{
    int pageSize = 20;
    std::vector<Filter> filters;
    // Leaves out stock items of which there is none.
    bool inStockOnly = false;
    int offset = 0;
    std::vector<TitledItem> itemGroups;
    QString priceList;
    SearchMode mode = SearchMode::Standard;
};

// The batch, or else the serial, that the searched text named.
struct MatchedFields
{
    std::optional<QString> batchNumber;
    std::optional<QString> serialNumber;

    bool operator==(const MatchedFields &) const = default;
};

struct SearchItemResult
{
    POSItem item;
    MatchedFields matchedFields;
};
