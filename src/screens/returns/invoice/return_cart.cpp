/*
 * Lets the cashier change the lines of a return. Quantity steps from the table and edits from the
 * editor meet in save(), which caps the quantity and hands over to remove() when nothing is left.
 * Both write to the shared context's cart and then fire an event on the session's bus. Changes of
 * the context run follow(), which refreshes the selection, the outstanding amount and the table.
 */
#include "screens/returns/invoice/return_cart.h"

#include "core/money.h"
#include "domain/events/bus_events.h"
#include "screens/returns/invoice/return_context.h"
#include "services/cart/cart_service.h"
#include "services/session/pos_session.h"

#include <cmath>

ReturnCart::ReturnCart(Controller *parent, ReturnContext &context, RightsChecker &rights, Clipboard &clipboard)
    : Controller(parent),
      m_context(context),
      m_selection(std::make_shared<CartService>(context.session, rights, TransactionType::Returns)),
      m_editor(this, m_selection, clipboard,
               {.transactionType = TransactionType::Returns,
                .returnInvoice = ReturnInvoiceEditing{std::bind_front(&ReturnCart::maxQuantityOf, this),
                                                      std::bind_front(&ReturnCart::save, this)}})
{
    m_table.showCart(context.cart());
    m_summary.showCart(context.cart());
    connect(&context, &Controller::changed, this, &ReturnCart::follow);
}

bool ReturnCart::isReadOnly() const
{
    // An offer or an approval fixes the lines unless the invoice allows a partial return.
    const ReturnInvoice &invoice = m_context.invoice;
    return m_context.isOpenedValidated
           || ((invoice.hasOffer || invoice.approvalStatus == "Approved") && !invoice.allowPartialReturn);
}

// A line that the server added by itself cannot grow.
double ReturnCart::maxQuantityOf(const CartLine &line) const
{
    // The fallback is the present quantity, so such a line may fall from 2 to 1 but cannot climb
    // back to 2.
    const CartLine *sold = m_context.soldLineOf(line);
    return sold ? sold->enteredQuantity : line.enteredQuantity;
}

void ReturnCart::follow()
{
    // The editor must not keep pointing at a line that has left the cart or can no longer be
    // changed.
    if (!m_context.isOpen() || !m_context.cart().indexOf(m_selection->selectedLine()))
        m_selection->selectLine(nullptr);
    m_summary.setOutstanding(std::abs(m_context.invoice.amount));
    m_table.configure({.readOnly = isReadOnly(),
                       .showPickingLocation = m_context.profile().enableLocationBasedItemPicking,
                       .increment = [this](const CartLinePtr &line) { step(line, 1); },
                       .decrement = [this](const CartLinePtr &line) { step(line, -1); },
                       .onRemove = [this](const CartLinePtr &line) { remove(line); },
                       .onTap = [this](const CartLinePtr &line) { m_editor.edit(line); }});
}

void ReturnCart::step(const CartLinePtr &line, double quantity)
{
    CartLine edited = *line;
    edited.enteredQuantity = withoutNoise(line->enteredQuantity + quantity);
    save(line, std::move(edited));
}

void ReturnCart::save(const CartLinePtr &line, CartLine edited)
{
    // A line without partial return keeps its quantity whatever was entered. Otherwise, with 3
    // sold, a step from 3 to 4 is cut to 3, equals the stored line and ends below without an
    // event.
    edited.enteredQuantity =
        line->allowPartialReturn ? std::min(edited.enteredQuantity, maxQuantityOf(*line)) : line->enteredQuantity;
    if (edited.enteredQuantity <= 0)
        return remove(line);
    if (!m_context.isOpen() || edited == *line)
        return;
    m_context.cart().editLine(line, [&](CartLine &stored) { stored = edited; });
    m_context.session->events().fire(ReturnTransactionChangedEvent{});
}

void ReturnCart::remove(const CartLinePtr &line)
{
    if (!m_context.isOpen())
        return;
    m_context.cart().removeLine(line);
    m_context.session->events().fire(ReturnTransactionChangedEvent{});
}
