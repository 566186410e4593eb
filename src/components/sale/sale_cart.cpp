/*
 * Sets up the cart of a sale screen and keeps it in step with the open transaction and the rules
 * of the sale. The constructor lets the table and the totals follow the session, then
 * followRules() turns the rules into table options and runs again whenever the rules change. A tap
 * on a line goes to the editor, while a request to swap its item, from the table or the editor,
 * ends in showAlternatives(). The sale is looked up in the context at every use, because clearing
 * puts another one in its place.
 */
#include "components/sale/sale_cart.h"

#include "components/items/item_actions.h"
#include "components/items/offers/offer_cards.h"
#include "components/sale/sale_context.h"
#include "components/sale/sale_rules.h"
#include "components/stock/stock_dialogs.h"
#include "core/localizations.h"
#include "core/money.h"
#include "services/cart/cart_service.h"
#include "services/session/pos_session.h"

namespace {

// More than any quantity is entered with, and less than the noise of adding them up.
constexpr int quantityDecimals = 6;

} // namespace

SaleCart::SaleCart(Controller *parent, SaleContext &context, const SaleRules &rules, ItemActions &items,
                   Clipboard &clipboard)
    : Controller(parent),
      m_context(context),
      m_rules(rules),
      m_items(items),
      m_editor(
          this, context.cartService, clipboard,
          {.transactionType = context.transactionType,
           .onReplace = [this](const CartLinePtr &line, bool isFromSheet) { showAlternatives(line, !isFromSheet); }}),
      m_coupon(this, context.session)
{
    m_table.follow(*context.session);
    m_summary.follow(*context.session);
    connect(context.session.get(), &POSSession::transactionChanged, this, &Controller::changed);
    connect(&rules, &Controller::changed, this, &SaleCart::followRules);
    // The table needs its options before the first change of the rules, so they are applied once
    // by hand.
    followRules();
}

bool SaleCart::isEmpty() const
{
    return m_context.sale()->cart.isEmpty();
}

QString SaleCart::counterText() const
{
    // Quantities are rounded before they are printed: 0.1 and 0.2 add up to 0.30000000000000004 as
    // doubles, which six decimals bring back to 0.3.
    const POSCart &cart = m_context.sale()->cart;
    return QString("%1 : %2 / %3")
        .arg(valueOf("items_pieces"), QString::number(cart.cartLinesCountDistinct()),
             asShortest(toPrecision(cart.cartLinesTotalQty(), quantityDecimals)));
}

void SaleCart::followRules()
{
    const Setup setup{.canEdit = m_rules.canEditLines(),
                      .showsPicking = m_rules.allowPickingLocation() && !m_context.isQuotation(),
                      .canPick = !m_context.profile().disableManualPicking};
    // Stores the new setup and compares it with the old one in a single step. The first call
    // passes, since an empty optional equals no Setup; later ones pass only when one of the three
    // flags differs. Whatever is read below and can change during the sale therefore has to be
    // part of Setup.
    if (std::exchange(m_setup, setup) == setup)
        return;

    // A quotation can be edited in cashier mode too.
    const bool isEditor = !m_rules.isCashier() || m_context.isQuotation();
    auto options = isEditor ? CartOptions::editedBy(m_context.cartService) : CartOptions{};
    options.readOnly = !setup.canEdit;
    options.showDiscount = m_rules.isSales();
    options.showPickingLocation = setup.showsPicking;
    if (isEditor)
        options.onTap = [this](const CartLinePtr &line) { m_editor.edit(line); };
    if (isEditor && m_editor.canReplace())
        options.onSwapTap = [this](const CartLinePtr &line) { showAlternatives(line); };
    // The cart is fetched at the tap, not now, so it belongs to the transaction open at that
    // moment. A null cart is passed when manual picking is disabled.
    options.onTapPickingLocation = [this, setup](const CartLinePtr &line) {
        start(showPickingList(m_context.session, line, setup.canPick ? &m_context.sale()->cart : nullptr));
    };
    // A quotation shows its offers in the side panel only, not per line.
    if (!m_context.isQuotation()) {
        options.onShowOfferTapped = [this](const CartLinePtr &line) {
            start(showOffersPerLine(m_context.session->navigator(), line->offers));
        };
    }
    m_table.configure(std::move(options));
}

void SaleCart::showAlternatives(const CartLinePtr &line, bool offersDetails)
{
    // The callback runs after this method has returned, so it holds its own copies of the service
    // pointer and the line.
    const auto replace = [cart = m_context.cartService, line](POSItem item) {
        return cart->replaceCartLine(line, std::move(item));
    };
    m_items.showAlternatives(*line, replace, offersDetails);
}
