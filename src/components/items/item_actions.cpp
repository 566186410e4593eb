/*
 * Carries out what the user does with an item, through the item service, the session's dialogs and
 * the screen's add callback. Most methods only start a task and return at once, while the dialog
 * runs on. Details go by way of the item service's selection: showDetails() sets it, and without a
 * details panel it also opens a dialog, after which the selection is cleared.
 */
#include "components/items/item_actions.h"

#include "components/items/alternatives/item_alternatives_controller.h"
#include "components/items/details/item_details_controller.h"
#include "components/items/offers/items_offers_cubit.h"
#include "components/items/variants/item_variants_cubit.h"
#include "components/stock/stock_dialogs.h"
#include "kit/prompts/url_helper.h"
#include "services/items/item_pictures.h"
#include "services/items/item_service.h"
#include "services/session/pos_session.h"

// Binding the pictures calls session(), which reads m_items, so m_items must stay declared before
// m_pictures. The session is bound by reference and has to outlive the downloads.
ItemActions::ItemActions(Controller *parent, std::shared_ptr<ItemService> items, Clipboard &clipboard, AddItem addItem)
    : Controller(parent),
      m_items(std::move(items)),
      m_clipboard(clipboard),
      m_addItem(std::move(addItem)),
      m_pictures(this, std::bind_front(downloadItemPicture, std::cref(session())))
{}

POSSession &ItemActions::session() const
{
    return *m_items->session();
}

bool ItemActions::isOutOfStock(const POSItem &item) const
{
    return m_items->transactionType() == TransactionType::Sales && session().profileData().hideUnavailableItems
           && isSoldOut(item);
}

void ItemActions::copyCode(const POSItem &item) const
{
    copyToClipboard(m_clipboard, session().prompts(), item.id);
}

void ItemActions::showDetails(SearchItemResult result)
{
    // Only the dialog is refused while offline under forced online mode. With a panel the item is
    // selected regardless.
    if (!m_hasDetailsPanel && session().profileData().forceOnlineMode && !session().connectivity().isOnline())
        return session().prompts().showNoInternetConnectionPopup();
    m_items->selectItem(std::move(result));
    if (!m_hasDetailsPanel)
        start(showDetailsDialog());
}

void ItemActions::showAlternatives(POSItem item, ReplaceLine replace, bool offersDetails)
{
    // The callbacks capture the owner without using it, purely for its lifetime, since they call
    // back into this object.
    const auto owner = owningController(this);
    RelatedItemActions actions{
        .add = [this, owner](SearchItemResult result) { return add(std::move(result)); },
        .replace = std::move(replace),
    };
    if (offersDetails)
        actions.showDetails = [this, owner](SearchItemResult result) { showDetails(std::move(result)); };
    const auto picker = makeController<ItemAlternativesController>(m_items, std::move(item), std::move(actions));
    connect(picker.get(), &ItemAlternativesController::stockRequested, this, &ItemActions::showStock);
    start(session().navigator().showDialog({"ItemReplacementWidget", picker}));
}

void ItemActions::showVariants()
{
    start(pickVariants());
}

void ItemActions::showOffers(const POSItem &item)
{
    start(session().navigator().showDialog(
        {"ItemOffersWidget", makeController<ItemsOffersCubit>(m_items->session(), item.id, item.price())}));
}

void ItemActions::showStock(const POSItem &item)
{
    start(showItemStockAvailability(m_items->session(), item.id));
}

void ItemActions::showLossOfSales(const POSItem &item)
{
    // The leading :: picks the free function; without it the name would find this method.
    start(::showLossOfSales(m_items->session(), {LossOfSaleLine::fromItem(item)}));
}

void ItemActions::showPickingLocations(const POSItem &item)
{
    const POSProfileData &profile = session().profileData();
    // The picking list takes a cart line, so one is made for it alone and does not enter the cart.
    const auto line = CartLine::fromItem(item, profile.taxes, profile.currency, 0);
    start(showPickingList(m_items->session(), std::make_shared<const CartLine>(line)));
}

Task<> ItemActions::showDetailsDialog()
{
    const auto details = makeController<ItemDetailsController>(nullptr, *this);
    connect(details.get(), &ItemDetailsController::dismissed, details.get(), &Controller::close);
    co_await session().navigator().showDialog({"ItemDetailsDialog", details});
    // Cleared only once the dialog has ended, so that the item stays selected for as long as it is
    // shown.
    m_items->selectItem(std::nullopt);
}

Task<> ItemActions::pickVariants()
{
    const auto picker = makeController<ItemVariantsCubit>(m_items->session());
    if (!co_await session().navigator().showDialog({"ItemVariantDialogBodyWidget", picker}))
        co_return;
    const auto variants = picker->selectedItems();
    // The items are added one after another, each awaited before the next. The result is not
    // looked at, so a refused item does not hold up the rest.
    for (const POSItem &variant : variants)
        co_await add({.item = variant});
}
