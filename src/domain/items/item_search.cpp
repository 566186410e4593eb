/*
 * Pairs one text with seven item columns, for SearchMode::Standard to match any of them.
 */
#include "domain/items/item_search.h"

std::vector<Filter> standardFilters(const QString &text)
{
    using enum ItemColumn;
    return {{Id, text},           {Title, text},   {BatchNumber, text}, {ItemGroupId, text},
            {SerialNumber, text}, {Barcode, text}, {Description, text}};
}
