/*
 * Chooses the panel anew whenever the sale context or the offers controller reports a change, and
 * keeps the choice in m_content. The tests in choose() stand in order of precedence, and the first
 * that holds decides.
 */
#include "components/sale/views/sale_side_panel.h"

#include "components/items/offers/sale_offers_controller.h"
#include "components/sale/sale_context.h"
#include "services/cart/cart_service.h"
#include "services/items/item_service.h"
#include "services/sale/sales_transaction_view_model.h"

SaleSidePanel::SaleSidePanel(Controller *parent, const SaleContext &context, const SaleOffersController &offers)
    : Controller(parent), m_context(context), m_offers(offers)
{
    const auto follow = [this] { m_content = choose(); };
    connect(&context, &Controller::changed, this, follow);
    connect(&offers, &Controller::changed, this, follow);
}

SaleSidePanel::Content SaleSidePanel::choose() const
{
    const bool hasItem = m_context.itemService->selectedItem().has_value();
    // Offers give way to a selected item, but without one they come before the checkout and the
    // line editor.
    if (m_offers.showOffersInSideBar() && !hasItem)
        return Content::Offers;
    if (m_context.sale()->hasCheckedOut())
        return Content::Checkout;
    if (m_context.cartService->selectedLine())
        return Content::LineEditor;
    return hasItem ? Content::ItemDetails : Content::Items;
}
