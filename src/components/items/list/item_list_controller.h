// The item list of a transaction screen: what is searched for, the pages found, and the way from them into the cart.
#pragma once

#include "components/items/details/item_details_controller.h"
#include "components/items/item_actions.h"
#include "components/items/list/item_results.h"
#include "components/items/search/item_search_text.h"
#include "components/scanner/scanner_controller.h"

class BarcodeScanner;
class Vibration;

struct ItemListDevices
{
    BarcodeScanner &scanner;
    Vibration &vibration;
    Clipboard &clipboard;
};

enum class ItemListMode {
    // A single short page, for the portrait screens.
    Limited,
    Full,
};

// A member of the screen's controller. What its cards offer follows the item service's transaction type.
class ItemListController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ItemSearchText *search READ search CONSTANT)
    Q_PROPERTY(PagedList *results READ results CONSTANT)
    Q_PROPERTY(ItemDetailsController *details READ details CONSTANT)
    Q_PROPERTY(ScannerController *scanner READ scanner CONSTANT)
    Q_PROPERTY(RemotePictures *pictures READ pictures CONSTANT)
    Q_PROPERTY(QString currencyId READ currencyId NOTIFY changed)
    Q_PROPERTY(QString currencyTitle READ currencyTitle NOTIFY changed)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY changed)
    Q_PROPERTY(bool isListView READ isListView NOTIFY changed)
    Q_PROPERTY(bool autoAddToCart READ autoAddToCart NOTIFY changed)
    Q_PROPERTY(bool servesSales READ servesSales NOTIFY changed)
    Q_PROPERTY(bool showsOffers READ showsOffers NOTIFY changed)

public:
    ItemListController(Controller *parent, std::shared_ptr<ItemService> items, ItemListDevices devices,
                       AddItem addItem);

    // Loads the first page, unless that has been done.
    void load() override { m_results.ensureLoaded(); }
    // Reads the same search again, as after a sale or a download. It never adds an item.
    void refresh();

    ItemListMode mode() const { return m_mode; }
    ItemActions &actions() { return m_actions; }
    ItemSearchText *search() { return &m_search; }
    ItemResults *results() { return &m_results; }
    ItemDetailsController *details() { return &m_details; }
    ScannerController *scanner() { return &m_scanner; }
    RemotePictures *pictures() { return m_actions.pictures(); }
    QString currencyId() const;
    QString currencyTitle() const;
    bool isOnline() const;
    bool isListView() const;
    bool autoAddToCart() const { return m_autoAddToCart; }
    // Only a sale shows the stock marks and offers alternatives: the other lists are not held to what is on the shelf.
    bool servesSales() const;
    bool showsOffers() const;

    // The view that comes on screen says which it is. Either loads the list.
    Q_INVOKABLE void useLimitedItemList() { useMode(ItemListMode::Limited); }
    Q_INVOKABLE void useFullItemList() { useMode(ItemListMode::Full); }

    Q_INVOKABLE void setListView(bool isListView);
    Q_INVOKABLE void setAutoAddToCart(bool isOn) { m_autoAddToCart = isOn; }
    Q_INVOKABLE void openAdvancedSearch() { start(advancedSearch()); }
    Q_INVOKABLE void clearFilters();
    Q_INVOKABLE void openFullView() { start(showFullView()); }
    Q_INVOKABLE void openScanner();
    Q_INVOKABLE void showVariants() { m_actions.showVariants(); }

    Q_INVOKABLE void add(int row);
    Q_INVOKABLE void showDetails(int row);
    Q_INVOKABLE void showAlternatives(int row);
    Q_INVOKABLE void showStock(int row);
    Q_INVOKABLE void showOffers(int row);

private:
    ItemService &items() const { return *m_actions.items(); }
    void useMode(ItemListMode mode);
    void filterItems(const QString &text);
    void find(std::vector<Filter> filters, SearchMode mode);
    void autoAddItemToCart();
    Task<> advancedSearch();
    Task<> showFullView();
    Task<> addScanned(QString code);

    ItemListDevices m_devices;
    ItemActions m_actions;
    ItemSearchText m_search;
    ItemResults m_results{this, m_actions};
    ItemDetailsController m_details{this, m_actions};
    ScannerController m_scanner;
    ItemListMode m_mode = ItemListMode::Full;
    std::vector<Filter> m_filterFields;
    Observed<bool> m_autoAddToCart{this};
    // The page on its way answers a search that the user has just made.
    bool m_awaitsAnswer = false;
    QPointer<Controller> m_fullView;
};

// The sheet that "see all" opens over a limited list.
class FullItemList : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ItemListController *list MEMBER m_list CONSTANT)

public:
    explicit FullItemList(ItemListController &list) : m_list(&list) {}

private:
    ItemListController *m_list;
};
