/*
 * Runs the searches of a transaction screen and leads their results into the cart. Typed and
 * advanced searches meet in find(), which hands the filters to the item service and refreshes the
 * results; when a page arrives, autoAddItemToCart() may add a lone hit. Scanned codes bypass the
 * list and are looked up and added directly. The flag m_awaitsAnswer ties a page to the user's
 * search, and m_fullView marks the time that the full sheet is open.
 */
#include "components/items/list/item_list_controller.h"

#include "components/items/search/advanced_search_controller.h"
#include "platform/desktop_services.h"
#include "services/items/item_service.h"
#include "services/session/pos_session.h"

namespace {

constexpr int shortestSearchText = 4;
constexpr PagingOptions fullViewPaging{.pageSize = 12};

PagingOptions pagingOf(ItemListMode mode)
{
    return mode == ItemListMode::Limited ? PagingOptions{.pageSize = 6, .isSinglePage = true}
                                         : PagingOptions{.pageSize = 20};
}

} // namespace

// The service pointer is copied into m_actions, not moved, because the search text and the
// connections below still read it.
ItemListController::ItemListController(Controller *parent, std::shared_ptr<ItemService> items, ItemListDevices devices,
                                       AddItem addItem)
    : Controller(parent),
      m_devices(devices),
      m_actions(this, items, devices.clipboard, std::move(addItem)),
      m_search(this, items->session()->clock(), [this] { filterItems(m_search.query()); }),
      m_scanner(devices.scanner, this)
{
    m_results.setOptions(pagingOf(m_mode));
    connect(&m_results, &PagedList::pageLoaded, this, &ItemListController::autoAddItemToCart);
    connect(&m_scanner, &ScannerController::scanned, this, [this](const QString &code) { start(addScanned(code)); });
    connect(items.get(), &ItemService::listViewChanged, this, &Controller::changed);
    connect(items->session().get(), &POSSession::transactionReplaced, this, &Controller::changed);
    connect(items->session().get(), &POSSession::profileDataChanged, this, &Controller::changed);
}

void ItemListController::refresh()
{
    // Otherwise the flag of a search still on its way would let the repeated page add an item.
    m_awaitsAnswer = false;
    m_results.refresh();
}

QString ItemListController::currencyId() const
{
    return m_actions.session().profileData().currency.id;
}

QString ItemListController::currencyTitle() const
{
    return m_actions.session().profileData().currency.title;
}

bool ItemListController::isOnline() const
{
    return m_actions.session().currentTransaction()->isOnline;
}

bool ItemListController::isListView() const
{
    return items().isListView();
}

bool ItemListController::servesSales() const
{
    return items().transactionType() == TransactionType::Sales;
}

bool ItemListController::showsOffers() const
{
    return items().transactionType() != TransactionType::MaterialRequest;
}

void ItemListController::setListView(bool isListView)
{
    items().setListView(isListView);
}

void ItemListController::clearFilters()
{
    // These fields are also handed to the next advanced search panel, so they are forgotten along
    // with the text.
    m_filterFields.clear();
    m_search.clear();
}

void ItemListController::openScanner()
{
    const POSSession &session = m_actions.session();
    // Online means the current transaction's own flag here, whereas ItemActions::showDetails()
    // asks the session's connectivity.
    if (!isOnline() && session.profileData().forceOnlineMode)
        return session.prompts().showNoInternetConnectionPopup();
    if (m_fullView)
        m_fullView->close();
    start(showScannerSheet(session.navigator(), m_devices.scanner,
                           [this](const QString &code) { start(addScanned(code)); }));
}

// Here and in the methods below, a row that the list does not have is ignored.
void ItemListController::add(int row)
{
    if (m_results.hasRow(row))
        start(m_actions.add(m_results.at(row)));
}

void ItemListController::showDetails(int row)
{
    if (m_results.hasRow(row))
        m_actions.showDetails(m_results.at(row));
}

void ItemListController::showAlternatives(int row)
{
    if (m_results.hasRow(row))
        m_actions.showAlternatives(m_results.at(row).item);
}

void ItemListController::showStock(int row)
{
    if (m_results.hasRow(row))
        m_actions.showStock(m_results.at(row).item);
}

void ItemListController::showOffers(int row)
{
    if (m_results.hasRow(row))
        m_actions.showOffers(m_results.at(row).item);
}

void ItemListController::useMode(ItemListMode mode)
{
    // This decides whether showDetails() merely selects an item or opens a dialog as well.
    m_actions.setHasDetailsPanel(mode == ItemListMode::Full
                                 && items().transactionType() != TransactionType::MaterialRequest);
    // The new mode is stored even when the method returns early below. An unchanged mode needs
    // only the first load.
    if (std::exchange(m_mode, mode) == mode)
        return load();
    // Closing the sheet is enough: showFullView() then resumes, takes the paging of the new m_mode
    // and refreshes.
    if (m_fullView)
        return m_fullView->close();
    m_results.setOptions(pagingOf(mode));
    refresh();
}

// A text of one to three characters starts no search and leaves the list as it is. Four characters
// search, and an empty text goes back to the list without filters.
void ItemListController::filterItems(const QString &text)
{
    if (text.isEmpty())
        find({}, SearchMode::Standard);
    else if (text.size() >= shortestSearchText)
        find(standardFilters(text), SearchMode::Standard);
}

void ItemListController::find(std::vector<Filter> filters, SearchMode mode)
{
    // A list without filters is only browsed, and in the full sheet the user picks by hand, so
    // neither may add an item by itself.
    m_awaitsAnswer = !filters.empty() && !m_fullView;
    // The filters must be set before the refresh, since the pages are loaded through the service.
    items().setSearch(std::move(filters), mode);
    m_results.refresh();
}

void ItemListController::autoAddItemToCart()
{
    // The flag is taken down whatever follows, so only the first page after a search can add an
    // item. With one result, row 0 is added; with two, the choice is left to the user.
    if (!std::exchange(m_awaitsAnswer, false) || !m_autoAddToCart || m_results.count() != 1)
        return;
    // The row has to be read before find() below replaces the results.
    add(0);
    // What has been typed since is the next search.
    if (m_search.text() == m_search.query())
        m_search.reset();
    // Without filters m_awaitsAnswer stays false, so this page cannot add an item in turn, even if
    // it holds just one.
    find({}, SearchMode::Standard);
}

Task<> ItemListController::advancedSearch()
{
    const auto panel = makeController<AdvancedSearchController>(m_actions.items(), m_filterFields);
    // A cancelled panel leaves the remembered fields and the list untouched.
    if (!co_await m_actions.session().navigator().showDialog({"POSItemAdvancedSearchWidget", panel}))
        co_return;
    m_filterFields = panel->filters();
    find(m_filterFields, SearchMode::Advanced);
}

Task<> ItemListController::showFullView()
{
    const auto view = makeController<FullItemList>(*this);
    // Set before the refresh and kept until the dialog ends, so that searches made in the sheet do
    // not add items.
    m_fullView = view.get();
    m_results.setOptions(fullViewPaging);
    refresh();
    co_await m_actions.session().navigator().showDialog({"FullItemListSheet", view});
    // The local view still holds the controller here, so the pointer would not become null by
    // itself yet.
    m_fullView.clear();
    // The mode is read again because useMode() may have changed it while the sheet was open.
    m_results.setOptions(pagingOf(m_mode));
    refresh();
}

Task<> ItemListController::addScanned(QString code)
{
    const auto found = co_await items().findByScannedCode(code.trimmed());
    // An unknown code is reported here, while a refusal is left to the add callback. The device
    // vibrates only if the item was really added.
    if (!found)
        m_actions.session().prompts().showTopToast(AppBotToastEnum::Error, found.error());
    else if (co_await m_actions.add(*found))
        m_devices.vibration.vibrate();
}
