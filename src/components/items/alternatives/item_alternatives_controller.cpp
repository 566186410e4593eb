/*
 * Loads the items that are related to one item by its lists of codes, and hands the chosen row to
 * one of the given actions. showType switches between the two lists and loads again. add and
 * replace pass their task to complete, which closes the pop-up either at once or after the task.
 * isIdleAt guards these and showDetails, so nothing new starts once the pop-up has closed or while
 * it waits.
 */
#include "components/items/alternatives/item_alternatives_controller.h"

#include "core/localizations.h"
#include "core/money.h"
#include "services/items/item_service.h"
#include "services/session/pos_session.h"

namespace {

// Whatever its kind: another item is offered for what there is of it.
bool canAdd(const POSItem &item)
{
    return item.quantity > 0;
}

} // namespace

ItemAlternativesController::ItemAlternativesController(std::shared_ptr<ItemService> items, POSItem item,
                                                       RelatedItemActions actions)
    : m_items(std::move(items)),
      m_item(std::move(item)),
      m_actions(std::move(actions)),
      m_related(this, roles(), [this](PageRequest) { return fetchRelated(); }, {.isSinglePage = true})
{}

void ItemAlternativesController::showType(RelatedItemType type)
{
    // Set before the refresh, since fetchRelated chooses the codes by it.
    m_type = type;
    m_related.refresh();
}

void ItemAlternativesController::showStock(int row)
{
    if (m_related.hasRow(row))
        emit stockRequested(m_related.at(row));
}

void ItemAlternativesController::showDetails(int row)
{
    if (!isIdleAt(row) || !hasDetails())
        return;
    // The action and the item are copied out first, so that nothing after close depends on this
    // controller or its rows.
    const auto showDetails = m_actions.showDetails;
    const SearchItemResult result{.item = m_related.at(row)};
    close();
    showDetails(result);
}

void ItemAlternativesController::add(int row, bool staysUntilDone)
{
    if (isIdleAt(row) && canAdd(m_related.at(row)))
        complete(m_actions.add({.item = m_related.at(row)}), staysUntilDone);
}

void ItemAlternativesController::replace(int row, bool staysUntilDone)
{
    // The quantity is not asked for here, unlike in add, so an item with a quantity of 0 can still
    // be a replacement.
    if (isIdleAt(row) && canReplace())
        complete(m_actions.replace(m_related.at(row)), staysUntilDone);
}

void ItemAlternativesController::complete(Task<bool> action, bool staysUntilDone)
{
    if (staysUntilDone)
        return start(closeAfter(std::move(action)));
    start(std::move(action));
    close();
}

Task<> ItemAlternativesController::closeAfter(Task<bool> action)
{
    const LoaderScope busy(m_isBusy);
    // The outcome is not looked at: the pop-up closes after false as well as after true.
    co_await std::move(action);
    close();
}

// Called while the constructor is still initialising members, so it may use only those declared
// before m_related, such as m_items.
std::vector<Role<POSItem>> ItemAlternativesController::roles() const
{
    const auto price = [currency = m_items->session()->profileData().currency.title](const POSItem &item) {
        // Only a missing rate reads as "na". A rate of 0 is written as a price.
        return item.priceListRate ? QString(asShortest(*item.priceListRate) + ' ' + currency) : valueOf("na");
    };
    return {{"itemId", &POSItem::id},
            {"title", &POSItem::title},
            {"quantity", [](const POSItem &item) { return asShortest(item.quantity); }},
            {"price", price},
            {"canAdd", canAdd}};
}

Task<Result<std::vector<POSItem>>> ItemAlternativesController::fetchRelated() const
{
    // Settled before the first wait, so a change of type during the loop cannot mix the two lists.
    const QStringList codes = m_type == RelatedItemType::Alternative ? m_item.alternatives : m_item.equivalents;
    std::vector<POSItem> related;
    for (const QString &code : codes) {
        // Items are fetched one after another, which keeps the order of the codes. One that cannot
        // be had is skipped, so the result is a success even when it is empty.
        if (auto item = co_await m_items->getItemById(code))
            related.push_back(std::move(*item));
    }
    co_return Result<std::vector<POSItem>>(std::move(related));
}
