// The base of the controllers that show one cart, which may be exchanged for another.
#pragma once

#include "core/controller.h"

#include <QtQml/qqml.h>

class POSCart;
class POSSession;

class CartFollower : public Controller
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(QString currencyId READ currencyId NOTIFY changed)
    Q_PROPERTY(QString currencyTitle READ currencyTitle NOTIFY changed)

public:
    using Controller::Controller;

    // Shows the cart of whichever transaction is the session's current one.
    void follow(POSSession &session);
    void showCart(POSCart &cart);

    bool isEmpty() const;
    QString currencyId() const;
    QString currencyTitle() const;

protected:
    // Null before one is shown, and after it is destroyed.
    POSCart *cart() const;
    // Connections from the cart to this controller last until the next one is shown.
    virtual void attach(POSCart &cart) = 0;

private:
    QPointer<QObject> m_cart;
};
