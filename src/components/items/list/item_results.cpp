/*
 * Supplies the item list with pages from the item service and derives from each item what its card
 * shows. When the service signals that stock is due, the rows already loaded are updated in place,
 * without a new search.
 */
#include "components/items/list/item_results.h"

#include "components/items/item_actions.h"
#include "core/localizations.h"
#include "core/text.h"
#include "services/items/item_service.h"

namespace {

// Through std::invoke a reader can be a data member, a member function or a callable, as long as
// it takes just the item.
template <typename Reader>
Role<SearchItemResult> itemRole(const char *name, Reader reader)
{
    return {name, [reader](const SearchItemResult &result) { return std::invoke(reader, result.item); }};
}

// This is not the opposite of isSoldOut(): a service is neither in stock nor sold out.
bool isInStock(const POSItem &item)
{
    return item.isStockItem && item.quantity > 0;
}

// The isOutOfStock role keeps a reference to the actions, which must therefore outlive the model.
std::vector<Role<SearchItemResult>> resultRoles(const ItemActions &actions)
{
    return {
        itemRole("itemId", &POSItem::id),
        itemRole("title", &POSItem::title),
        itemRole("imageUrl", &POSItem::imageUrl),
        itemRole("price", &POSItem::price),
        itemRole("hasOffer", &POSItem::applicableForOffer),
        itemRole("isInStock", isInStock),
        itemRole("availability", inStockText),
        itemRole("isService", [](const POSItem &item) { return !item.isStockItem; }),
        itemRole("isShortage", [](const POSItem &item) { return item.drugInfo && item.drugInfo->shortageItem; }),
        itemRole("isOutOfStock", [&actions](const POSItem &item) { return actions.isOutOfStock(item); }),
        itemRole("isIdEqualToTitle",
                 [](const POSItem &item) { return equalsIgnoreCase(item.id.trimmed(), item.title.trimmed()); }),
        itemRole("quantityString",
                 [](const POSItem &item) { return isInStock(item) ? inStockText(item) : valueOf("out_of_stock"); }),
    };
}

} // namespace

// The base class receives the fetch callback before m_items is set, so the first page may be asked
// for only after construction.
ItemResults::ItemResults(QObject *parent, const ItemActions &actions)
    : PagedListModel(parent, resultRoles(actions), [this](PageRequest page) { return fetch(page); }),
      m_items(actions.items())
{
    // An empty list or a closed screen skips the refresh. The task is started with the owning
    // controller, as it goes on after this handler returns.
    connect(m_items.get(), &ItemService::stockRefreshDue, this, [this] {
        if (!isEmpty() && !isInsideClosedController(this))
            startTask(refreshStock(), owningController(this));
    });
}

Task<Result<std::vector<SearchItemResult>>> ItemResults::fetch(PageRequest page) const
{
    co_return Result<std::vector<SearchItemResult>>(
        co_await m_items->loadItemPage(page.offset, page.size, page.request));
}

Task<> ItemResults::refreshStock()
{
    const auto refreshed = co_await m_items->withCurrentStock(rows());
    // Another search may have replaced the rows meanwhile.
    for (int row = 0; row < std::min(count(), static_cast<int>(refreshed.size())); ++row) {
        const POSItem &item = refreshed[static_cast<std::size_t>(row)].item;
        // Rows are matched by position and id. If A, B has become just B, row 0 compares B with A
        // and is left alone. The matched fields come from the present row, since they belong to
        // the present search.
        if (at(row).item.id == item.id)
            replace(row, {item, at(row).matchedFields});
    }
}
