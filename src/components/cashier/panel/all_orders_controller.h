// The sheet with all the orders that wait for payment.
#pragma once

#include "components/orders/lists/order_list.h"

// It closes when an order is picked, which then shows in the sale behind it.
class AllOrdersController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(OrderList *list READ list CONSTANT)

public:
    explicit AllOrdersController(OrderList &list) : m_list(list), m_listOwner(owningController(&list))
    {
        connect(&list, &DocumentList::picked, this, &Controller::accept);
    }

    OrderList *list() const { return &m_list; }

private:
    OrderList &m_list;
    std::shared_ptr<Controller> m_listOwner;
};
