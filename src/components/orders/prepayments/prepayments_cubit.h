// The picker of the orders whose advance has been paid.
#pragma once

#include "components/orders/lists/order_list.h"

// Accepted when an order is picked.
class PrepaymentsCubit : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(OrderList *orders READ orders CONSTANT)

public:
    explicit PrepaymentsCubit(std::shared_ptr<POSSession> session);

    void load() override { m_orders.refresh(); }

    OrderList *orders() { return &m_orders; }
    QString pickedId() const { return m_pickedId; }

private:
    OrderList m_orders;
    QString m_pickedId;
};
