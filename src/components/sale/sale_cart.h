// The cart of a sale screen: its table, line editor, totals and coupon, set up by the sale's rules.
#pragma once

#include "components/cart/editor/cart_line_details_controller.h"
#include "components/cart/summary/coupon_cubit.h"
#include "components/cart/summary/pricing_summary_controller.h"
#include "components/cart/table/cart_controller.h"

class ItemActions;
class SaleContext;
class SaleRules;

// Owns the four parts that QML shows and hands them out as plain pointers, which are valid as long
// as this object is. The context, the rules and the items are only referenced and must outlive it.
class SaleCart : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(CartController *table READ table CONSTANT)
    Q_PROPERTY(CartLineDetailsController *editor READ editor CONSTANT)
    Q_PROPERTY(PricingSummaryController *summary READ summary CONSTANT)
    Q_PROPERTY(CouponCubit *coupon READ coupon CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(QString counterText READ counterText NOTIFY changed)

public:
    SaleCart(Controller *parent, SaleContext &context, const SaleRules &rules, ItemActions &items,
             Clipboard &clipboard);

    CartController *table() { return &m_table; }
    CartLineDetailsController *editor() { return &m_editor; }
    PricingSummaryController *summary() { return &m_summary; }
    CouponCubit *coupon() { return &m_coupon; }
    bool isEmpty() const;
    // How many different items, and how many pieces.
    QString counterText() const;

private:
    // What followRules() compares to decide whether the table has to be configured again.
    struct Setup
    {
        bool canEdit = false;
        // Off for quotations, even where the rules allow picking locations.
        bool showsPicking = false;
        bool canPick = false;

        bool operator==(const Setup &) const = default;
    };

    void followRules();
    // The editor passes false for `offersDetails` when the request comes from its sheet, and true
    // otherwise.
    void showAlternatives(const CartLinePtr &line, bool offersDetails = true);

    SaleContext &m_context;
    const SaleRules &m_rules;
    ItemActions &m_items;
    CartController m_table{this};
    CartLineDetailsController m_editor;
    PricingSummaryController m_summary{this};
    CouponCubit m_coupon;
    // Empty until followRules() has run once, which makes that first run configure the table.
    std::optional<Setup> m_setup;
};
