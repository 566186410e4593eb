/*
 * Keeps a controller on one cart at a time, moving its connections when the session replaces the
 * transaction.
 */
#include "components/cart/cart_follower.h"

#include "services/session/pos_session.h"

void CartFollower::follow(POSSession &session)
{
    const auto showCurrent = [this, &session] { showCart(session.currentTransaction()->cart); };
    connect(&session, &POSSession::transactionReplaced, this, showCurrent);
    showCurrent();
}

void CartFollower::showCart(POSCart &cart)
{
    // Drops every connection from the old cart, so it can no longer update this controller, and
    // showing the same cart again does not double them.
    if (m_cart)
        m_cart->disconnect(this);
    m_cart = &cart;
    attach(cart);
    emit changed();
}

bool CartFollower::isEmpty() const
{
    return !cart() || cart()->isEmpty();
}

QString CartFollower::currencyId() const
{
    // The first line's currency stands for the whole cart.
    return isEmpty() ? QString() : cart()->lines().front()->currency.id;
}

QString CartFollower::currencyTitle() const
{
    return isEmpty() ? QString() : cart()->lines().front()->currency.title;
}

POSCart *CartFollower::cart() const
{
    return qobject_cast<POSCart *>(m_cart);
}
