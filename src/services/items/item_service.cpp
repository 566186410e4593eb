/*
 * Answers item queries from the session's local repositories and lays the server's quick info over
 * the pages it loads. A page load runs the stored search and then withCurrentStock(), which asks
 * updateItemStock() for fresh figures and keeps the local rows if that fails. The same reply also
 * refreshes the selected item, so that open details and the list agree. Scanned codes take a
 * separate path that stays local. The stock timer only emits a signal, so a listener has to start
 * the refresh.
 */
#include "services/items/item_service.h"

#include "core/lists.h"
#include "core/localizations.h"
#include "core/logging.h"
#include "core/text.h"
#include "server/items/item_stock.h"
#include "services/session/pos_session.h"

namespace {

const auto logger = makeLogger("POS Item Controller");

constexpr auto shortestStockPeriod = 10min;
constexpr auto defaultStockPeriod = 30min;

void applyQuickInfo(POSItem &item, const ItemQuickInfoEntryOut &entry)
{
    item.updateQuickInfo(entry.applicableForOffer, entry.availableQty());
    // Without a coding, or with one that has no company part, the item keeps the company coding it
    // had; the warehouse part below is treated alike.
    if (const auto company = entry.coding.and_then(&CodingOut::company))
        item.updateItemCompanyCoding(company->grossProfitCode, company->partsMovementCode,
                                     company->costMarkupPercentage);
    if (const auto warehouse = entry.coding.and_then(&CodingOut::warehouse)) {
        item.updateItemWarehouseCoding(warehouse->grossProfitCode, warehouse->partsMovementCode,
                                       warehouse->costMarkupPercentage);
    }
}

ItemSearch searchIn(const POSProfileData &profile, std::vector<Filter> filters, SearchMode mode)
{
    return {
        .filters = std::move(filters), .itemGroups = profile.itemGroups, .priceList = profile.priceList, .mode = mode};
}

// The search also finds parts of numbers, and a part of a number is another article.
bool isNamedBy(const SearchItemResult &result, const QString &code)
{
    const auto &[batch, serial] = result.matchedFields;
    // The batch goes first, so a result that matched on both is judged by its batch alone. For the
    // code "AB1", a number "ab1" passes and "AB12" does not.
    const auto number = batch ? batch : serial;
    return number && equalsIgnoreCase(*number, code);
}

} // namespace

// The clock is read through m_session because the parameter has been moved from by then, so
// m_session must stay declared before the timer.
ItemService::ItemService(std::shared_ptr<POSSession> session, TransactionType transactionType)
    : m_session(std::move(session)), m_transactionType(transactionType), m_stockSyncTimer(m_session->clock())
{}

void ItemService::setSearch(std::vector<Filter> filters, SearchMode mode)
{
    m_filters = std::move(filters);
    m_searchMode = mode;
}

void ItemService::selectItem(std::optional<SearchItemResult> result)
{
    // Clearing an empty selection is silent, while choosing the same result again still signals a
    // change.
    if (!result && !m_selectedItem)
        return;
    m_selectedItem = std::move(result);
    emit selectedItemChanged();
}

void ItemService::setListView(bool isListView)
{
    if (std::exchange(m_isListView, isListView) != isListView)
        emit listViewChanged();
}

Task<std::vector<SearchItemResult>> ItemService::loadItemPage(int offset, int pageSize,
                                                              std::optional<LatestRequest::Ticket> request)
{
    // Keeps the service alive while the coroutine is suspended, as its frame would otherwise hold
    // only a bare pointer to it.
    const auto self = shared_from_this();
    const bool needsStock =
        m_transactionType == TransactionType::Sales || m_transactionType == TransactionType::Quotation;
    auto search = searchIn(m_session->profileData(), m_filters, m_searchMode);
    search.offset = offset;
    search.pageSize = pageSize;
    // Sold-out items are hidden only while browsing without filters for a sale or quotation; any
    // filter brings them back.
    search.inStockOnly = needsStock && m_filters.empty() && m_session->profileData().hideUnavailableItems;
    co_return co_await withCurrentStock(
        co_await m_session->dbController().getPOSItemRepository().searchItems(search, std::move(request)));
}

Task<Result<std::vector<POSItem>>> ItemService::updateItemStock(std::vector<POSItem> items)
{
    const auto self = shared_from_this();
    const auto session = m_session;
    // Nothing to ask counts as success, so the caller gets its items back unchanged and not an
    // error.
    if (items.empty() || !session->currentTransaction()->isOnline)
        co_return items;
    const auto reply = co_await session->api().callApi(
        session->client().getItemQuickInfo(mapTexts(items, &POSItem::id), session->sessionProfileId()));
    if (!reply)
        co_return std::unexpected(reply.error().message);

    // Holds only stock items that the server answered for, so the stored quantities of the others
    // are not overwritten.
    QMap<QString, double> stock;
    for (auto &item : items) {
        const auto *entry = firstWhere(reply->data.items, [&](const auto &each) { return each.itemCode == item.id; });
        if (!entry)
            continue;
        applyQuickInfo(item, *entry);
        if (item.isStockItem)
            stock.insert(item.id, item.quantity);
    }
    // Acts on whatever is selected now that the reply is in, which may not be what was selected
    // when the request went out.
    updateSelectedItem(reply->data.items);
    // The page need not wait for the disk: later reads queue up behind this write.
    startTask(session->dbController().getPOSItemRepository().updateItemQuantities(stock));
    co_return items;
}

void ItemService::updateSelectedItem(const std::vector<ItemQuickInfoEntryOut> &entries)
{
    if (!m_selectedItem)
        return;
    // A reference, so the item is changed inside the selection and the result's matched fields
    // stay as they were.
    POSItem &item = m_selectedItem->item;
    const auto *entry = firstWhere(entries, [&](const auto &each) { return each.itemCode == item.id; });
    if (!entry)
        return;
    applyQuickInfo(item, *entry);
    emit selectedItemChanged();
}

Task<std::vector<SearchItemResult>> ItemService::withCurrentStock(std::vector<SearchItemResult> results)
{
    // Pairing by index works because updateItemStock() gives back every item in the order it came,
    // also those that the server did not mention.
    if (auto items = co_await updateItemStock(mapL(results, &SearchItemResult::item))) {
        for (std::size_t index = 0; index < results.size(); ++index)
            results[index].item = std::move(items->at(index));
    }
    co_return results;
}

// Not a coroutine: the price list is looked up at the call, and the repository's own task is
// handed on.
Task<std::optional<POSItem>> ItemService::getItemById(QString itemCode) const
{
    return m_session->dbController().getPOSItemRepository().tryGetById(m_session->profileData().priceList, itemCode);
}

Task<std::vector<POSItem>> ItemService::getItemsById(QStringList itemCodes) const
{
    return m_session->dbController().getPOSItemRepository().getByIds(m_session->profileData().priceList,
                                                                     std::move(itemCodes));
}

Task<Result<SearchItemResult>> ItemService::findByScannedCode(QString code) const
{
    // From here on only this copy is used and no member, so the lookup can finish even if the
    // service is gone.
    const auto session = m_session;
    const auto repository = session->dbController().getPOSItemRepository();
    code = code.trimmed();
    try {
        auto item = co_await repository.tryFindByBarcode(session->profileData().priceList, code);
        if (!item)
            item = co_await repository.tryGetById(session->profileData().priceList, code);
        // A disabled item does not end the scan: the code may still be the serial or batch number
        // of another one.
        if (item && !item->disabled)
            co_return SearchItemResult{*item};
    } catch (const std::runtime_error &error) {
        // A lookup that throws ends the scan with its text, and serials and batches are not tried
        // after it.
        co_return std::unexpected(QString::fromUtf8(error.what()));
    }

    // Serials are tried before batches, so a code that exactly names both gives the serial's item.
    for (const auto column : {ItemColumn::SerialNumber, ItemColumn::BatchNumber}) {
        const auto results =
            co_await repository.searchItems(searchIn(session->profileData(), {{column, code}}, SearchMode::Basic));
        // The match points into results, which lasts only for this pass, hence the copy.
        if (const auto *found = firstWhere(results, [&](const auto &result) { return isNamedBy(result, code); }))
            co_return auto(*found);
    }
    co_return std::unexpected(valueOf("item_not_found"));
}

Task<QStringList> ItemService::getItemBrands(QString text) const
{
    return m_session->dbController().getPOSItemRepository().getItemBrands(text);
}

Task<std::vector<TitledItem>> ItemService::getItemGroups() const
{
    return m_session->dbController().getLookupsRepository().getItemGroups();
}

Task<std::vector<ActiveIngredient>> ItemService::getActiveIngredients() const
{
    return m_session->dbController().getLookupsRepository().getActiveIngredients();
}

void ItemService::toggleSyncData(bool isOn)
{
    logger.info(QString("Item sync status changed: ") + (isOn ? "true" : "false"));
    if (!isOn) {
        m_stockSyncTimer.stop();
    } else if (!m_stockSyncTimer.isActive()) {
        // Read only when the timer starts: switching on a running timer changes nothing, so a new
        // interval needs an off and an on.
        const std::chrono::minutes setting(m_session->profileData().updateItemStockIntervalInMinutes);
        // Zero stands for the default, and anything else is raised to the shortest period: 0 gives
        // 30 minutes, 5 gives 10 and 45 stays 45.
        const auto period = setting == 0min ? defaultStockPeriod : std::max(setting, shortestStockPeriod);
        m_stockSyncTimer.startPeriodic(period, [this] { emit stockRefreshDue(); });
    }
}
