/*
 * Keeps the selected tab and moves it to the items when a cart line is selected or the offers open
 * in the side bar. For a user without the items tab, showItems() does nothing, so those events
 * leave the order lists in place.
 */
#include "components/cashier/panel/cashier_panel.h"

#include "components/orders/cashier_lists.h"
#include "components/sale/sales_transaction_controller.h"
#include "services/cart/cart_service.h"

CashierPanel::CashierPanel(Controller *parent, SalesTransactionController &sale, CashierLists &lists)
    : Controller(parent), m_sale(sale), m_lists(lists)
{
    showItems();
    connect(sale.status(), &Controller::changed, this, &Controller::changed);
    CartService *cart = sale.context().cartService.get();
    // The signal also comes when a selection is removed, and then the tab stays.
    connect(cart, &CartService::selectedLineChanged, this, [this, cart] {
        if (cart->selectedLine())
            showItems();
    });
    connect(sale.offers(), &Controller::changed, this, [this] {
        if (m_sale.offers()->showOffersInSideBar())
            showItems();
    });
}

bool CashierPanel::hasItemsTab() const
{
    // The property is declared constant, so this rule must not change while the panel lives.
    return !m_sale.rules()->isCashier();
}

bool CashierPanel::showsTabs() const
{
    return !m_sale.rules()->showPOSItem() && !m_sale.status()->hasCheckedOut() && !m_sale.status()->isStored();
}

void CashierPanel::updateSelectedTab(Tab tab)
{
    if (tab == m_selectedTab || (tab == Tab::PosItems && !hasItemsTab()))
        return;
    // Choosing the selected tab again has returned above and leaves the offers open.
    m_sale.offers()->closeOffersList();
    m_selectedTab = tab;
}

void CashierPanel::showItems()
{
    if (hasItemsTab())
        m_selectedTab = Tab::PosItems;
}

void CashierPanel::reloadCashierData()
{
    // The items tab has no list here, so nothing is reloaded for it.
    if (m_selectedTab == Tab::ReadyToPay)
        m_lists.readyToPay()->refresh();
    else if (m_selectedTab == Tab::Paid)
        m_lists.paid()->refresh();
}
