/*
 * Looks up stored items for a text and offers them as suggestions, of which the picked one goes to
 * the m_onPicked callback. Each search supersedes the one before it. While one is running,
 * m_isSearching makes pickHighlighted() leave its pick to the end of searchItems().
 */
#include "components/stock/loss_of_sales/loss_item_search.h"

#include "core/localizations.h"
#include "core/logging.h"
#include "services/session/pos_session.h"

namespace {

ItemSearch searchFor(const QString &text, const POSProfileData &profile)
{
    ItemSearch search{.pageSize = 50, .itemGroups = profile.itemGroups, .priceList = profile.priceList};
    // An empty text sets no filters, so the search is narrowed only by the item groups and the
    // price list.
    if (!text.isEmpty())
        search.filters = {{ItemColumn::Id, text}, {ItemColumn::Title, text}, {ItemColumn::Barcode, text}};
    return search;
}

} // namespace

LossItemSearch::LossItemSearch(Controller *parent, std::shared_ptr<POSSession> session,
                               std::function<void(const POSItem &)> onPicked)
    : Controller(parent), m_session(std::move(session)), m_onPicked(std::move(onPicked))
{}

QStringList LossItemSearch::titles() const
{
    return describe(&POSItem::title);
}

QStringList LossItemSearch::ids() const
{
    return describe(&POSItem::id);
}

QStringList LossItemSearch::prices() const
{
    const QString currency = m_session->profileData().currency.id;
    return describe([&](const POSItem &item) { return item.displayPriceWithCurrency(currency); });
}

void LossItemSearch::search(const QString &text)
{
    m_text = text;
    // A pick that was waiting for the earlier text must not fall on the results of this one.
    m_picksWhenFound = false;
    start(searchItems());
}

// With no suggestions it searches for the present text again. Otherwise the highlight stops at the
// ends: among 3 suggestions, 5 steps down from 0 lead to 2.
void LossItemSearch::moveHighlight(int steps)
{
    if (m_suggestions->empty())
        search(m_text);
    else
        m_highlightedIndex = std::clamp(m_highlightedIndex + steps, 0, int(m_suggestions->size()) - 1);
}

void LossItemSearch::pick(int index)
{
    if (index < 0 || index >= int(m_suggestions->size()))
        return;
    // The callback gets a reference into the list, so it has to run before dismiss() empties it.
    m_onPicked(m_suggestions->at(index));
    m_text = QString();
    dismiss();
}

void LossItemSearch::pickHighlighted()
{
    if (m_isSearching)
        m_picksWhenFound = true;
    else
        pick(m_highlightedIndex);
}

void LossItemSearch::dismiss()
{
    // The cancelled search returns without touching any state, so m_isSearching has to be cleared
    // here.
    m_request.cancel();
    m_isSearching = false;
    m_suggestions = std::vector<POSItem>();
}

Task<> LossItemSearch::searchItems()
{
    const auto request = m_request.begin();
    m_isSearching = true;
    // Stays empty when the search fails. The old suggestions then go away, and a waiting pick
    // finds nothing at index 0.
    std::vector<POSItem> items;
    try {
        const ItemSearch search = searchFor(m_text->trimmed(), m_session->profileData());
        auto results = co_await m_session->dbController().getPOSItemRepository().searchItems(search, request);
        for (SearchItemResult &result : results)
            items.push_back(std::move(result.item));
    } catch (const std::exception &exception) {
        // The newer search stopped this one, and answers instead.
        if (request.isSuperseded())
            co_return;
        makeLogger("Loss Of Sales Cubit").error("The item search failed", exception.what());
        if (!isInsideClosedController(this))
            m_session->prompts().showToast(valueOf("error"));
    }
    // A superseded search may also end without an exception, and its results must not replace the
    // newer ones.
    if (request.isSuperseded())
        co_return;

    m_isSearching = false;
    m_suggestions = std::move(items);
    m_highlightedIndex = 0;
    // The flag is cleared as it is read, so one key press picks one item, the first match.
    if (std::exchange(m_picksWhenFound, false))
        pick(0);
}

QStringList LossItemSearch::describe(const std::function<QString(const POSItem &)> &textOf) const
{
    QStringList texts;
    for (const POSItem &item : *m_suggestions)
        texts << textOf(item);
    return texts;
}
