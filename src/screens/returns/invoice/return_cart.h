// The lines that are given back, each within what was sold of it, with their table, their totals and their editor.
#pragma once

#include "components/cart/editor/cart_line_details_controller.h"
#include "components/cart/summary/pricing_summary_controller.h"
#include "components/cart/table/cart_controller.h"

class ReturnContext;
class RightsChecker;

// Every change of a line ends with a ReturnTransactionChangedEvent.
class ReturnCart : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(CartController *table READ table CONSTANT)
    Q_PROPERTY(PricingSummaryController *summary READ summary CONSTANT)
    Q_PROPERTY(CartLineDetailsController *editor READ editor CONSTANT)

public:
    ReturnCart(Controller *parent, ReturnContext &context, RightsChecker &rights, Clipboard &clipboard);

    CartController *table() { return &m_table; }
    PricingSummaryController *summary() { return &m_summary; }
    CartLineDetailsController *editor() { return &m_editor; }

private:
    bool isReadOnly() const;
    double maxQuantityOf(const CartLine &line) const;

    void follow();
    void step(const CartLinePtr &line, double quantity);
    void save(const CartLinePtr &line, CartLine edited);
    void remove(const CartLinePtr &line);

    ReturnContext &m_context;
    // Only holds the editor's selection.
    std::shared_ptr<CartService> m_selection;
    CartController m_table{this};
    PricingSummaryController m_summary{this};
    CartLineDetailsController m_editor;
};
