// The item side of a transaction screen: searching the local items, and keeping their stock up to date.
#pragma once

#include "core/clock.h"
#include "core/result.h"
#include "domain/items/item_search.h"
#include "domain/profile/lookups.h"
#include "domain/transactions/transaction_type.h"

class POSSession;
struct ItemQuickInfoEntryOut;

// Hold it by shared_ptr. Items are priced from the profile's price list.
class ItemService : public QObject, public std::enable_shared_from_this<ItemService>
{
    Q_OBJECT

public:
    ItemService(std::shared_ptr<POSSession> session, TransactionType transactionType);

    const std::shared_ptr<POSSession> &session() const { return m_session; }
    TransactionType transactionType() const { return m_transactionType; }

    // What loadItemPage() looks for from now on.
    void setSearch(std::vector<Filter> filters, SearchMode mode);
    const std::vector<Filter> &filters() const { return m_filters; }

    // The result whose details are open.
    const std::optional<SearchItemResult> &selectedItem() const { return m_selectedItem; }
    void selectItem(std::optional<SearchItemResult> result);

    // A table instead of a grid of cards.
    bool isListView() const { return m_isListView; }
    void setListView(bool isListView);

    // With the server's stock while the transaction is online and the server answers. Once the request is
    // superseded, the search stops and throws SupersededRead.
    Task<std::vector<SearchItemResult>> loadItemPage(int offset, int pageSize,
                                                     std::optional<LatestRequest::Ticket> request = std::nullopt);
    // Gives the items with the server's stock, offer flag and codings, and stores the stock. The selected item takes
    // them too when it is one of the items, as its details must not offer what has sold out. Offline it asks nothing.
    Task<Result<std::vector<POSItem>>> updateItemStock(std::vector<POSItem> items);
    // The same for search results, which come back as they were when the server fails.
    Task<std::vector<SearchItemResult>> withCurrentStock(std::vector<SearchItemResult> results);

    Task<std::optional<POSItem>> getItemById(QString itemCode) const;
    // Those of the codes that are stored, in the order of the codes.
    Task<std::vector<POSItem>> getItemsById(QStringList itemCodes) const;
    // A barcode, or else exactly an item's code, batch or serial. It never waits for the server. The error is
    // "item_not_found", or says that several items carry the barcode.
    Task<Result<SearchItemResult>> findByScannedCode(QString code) const;

    Task<QStringList> getItemBrands(QString text = {}) const;
    Task<std::vector<TitledItem>> getItemGroups() const;
    Task<std::vector<ActiveIngredient>> getActiveIngredients() const;

    // Starts or stops the timer of stockRefreshDue().
    void toggleSyncData(bool isOn);

signals:
    void selectedItemChanged();
    void listViewChanged();
    // Whoever shows items now passes them through withCurrentStock().
    void stockRefreshDue();

private:
    void updateSelectedItem(const std::vector<ItemQuickInfoEntryOut> &entries);

    std::shared_ptr<POSSession> m_session;
    TransactionType m_transactionType;
    std::vector<Filter> m_filters;
    SearchMode m_searchMode = SearchMode::Basic;
    std::optional<SearchItemResult> m_selectedItem;
    bool m_isListView = false;
    Timer m_stockSyncTimer;
};
