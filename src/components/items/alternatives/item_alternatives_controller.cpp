#include "components/items/alternatives/item_alternatives_controller.h"

#include "components/items/item_display.h"
#include "core/localizations.h"
#include "core/money.h"
#include "services/items/item_service.h"
#include "services/session/pos_session.h"

ItemAlternativesController::ItemAlternativesController(std::shared_ptr<ItemService> items, POSItem item,
                                                       bool canReplace)
    : m_items(std::move(items)),
      m_item(std::move(item)),
      m_canReplace(canReplace),
      m_related(this, roles(), [this](PageRequest) { return fetchRelated(); }, {.isSinglePage = true})
{}

void ItemAlternativesController::showType(RelatedItemType type)
{
    m_type = type;
    m_related.refresh();
}

void ItemAlternativesController::showStock(int row)
{
    if (m_related.hasRow(row))
        emit stockRequested(m_related.at(row));
}

void ItemAlternativesController::choose(int row, Choice choice)
{
    if (!m_related.hasRow(row) || (choice == Choice::Add && isSoldOut(m_related.at(row)))
        || (choice == Choice::Replace && !m_canReplace))
        return;
    m_chosenItem = m_related.at(row);
    m_choice = choice;
    accept();
}

std::vector<Role<POSItem>> ItemAlternativesController::roles() const
{
    const auto price = [currency = m_items->session()->profileData().currency.title](const POSItem &item) {
        return item.priceListRate ? QString(asShortest(*item.priceListRate) + ' ' + currency) : valueOf("na");
    };
    return {{"itemId", &POSItem::id},
            {"title", &POSItem::title},
            {"quantity", [](const POSItem &item) { return asShortest(item.quantity); }},
            {"price", price},
            {"isSoldOut", isSoldOut}};
}

Task<Result<std::vector<POSItem>>> ItemAlternativesController::fetchRelated() const
{
    const QStringList codes = m_type == RelatedItemType::Alternative ? m_item.alternatives : m_item.equivalents;
    std::vector<POSItem> related;
    for (const QString &code : codes) {
        if (auto item = co_await m_items->getItemById(code))
            related.push_back(std::move(*item));
    }
    co_return Result<std::vector<POSItem>>(std::move(related));
}
