// The lines of the request on screen, which lie in the session's cart, with the item list, table and editor for them.
#pragma once

#include "components/cart/editor/cart_line_details_controller.h"
#include "components/cart/table/cart_controller.h"
#include "screens/material_requests/material_request_context.h"
#include "services/cart/cart_service.h"

// A request names no batches or serials, so its lines must neither ask for them nor be limited by them.
POSItem withoutTracking(POSItem item);

// A member of the screen's controller. It empties the cart when the screen closes.
class RequestLines : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ItemListController *itemList READ itemList CONSTANT)
    Q_PROPERTY(CartController *table READ table CONSTANT)
    Q_PROPERTY(CartLineDetailsController *editor READ editor CONSTANT)

public:
    // `searchedAs` decides whether the list may hide what is out of stock.
    RequestLines(Controller *parent, const MaterialRequestContext &context, TransactionType searchedAs,
                 AddItem addItem);

    ItemListController *itemList() { return &m_itemList; }
    CartController *table() { return &m_table; }
    CartLineDetailsController *editor() { return &m_editor; }
    CartService &service() const { return *m_service; }
    POSCart &cart() const { return m_service->posCart(); }

    // The table's options for lines that can be stepped, removed and opened in the editor.
    CartOptions editingOptions();
    Task<bool> add(const POSItem &item) { return m_service->addItem({withoutTracking(item)}); }
    void clear() { m_service->resetCart(); }

private:
    std::shared_ptr<CartService> m_service;
    ItemListController m_itemList;
    CartController m_table{this};
    CartLineDetailsController m_editor;
};
