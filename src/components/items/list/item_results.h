// The pages of an item search, with what their cards and table rows show.
#pragma once

#include "domain/items/item_search.h"
#include "kit/lists/paged_list_model.h"

class ItemActions;
class ItemService;

// It keeps the stock of its rows up to date whenever the item service says that this is due.
class ItemResults : public PagedListModel<SearchItemResult>
{
public:
    ItemResults(QObject *parent, const ItemActions &actions);

private:
    Task<Result<std::vector<SearchItemResult>>> fetch(PageRequest page) const;
    Task<> refreshStock();

    std::shared_ptr<ItemService> m_items;
};
