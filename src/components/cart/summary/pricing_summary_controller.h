// The totals under a cart, and which of them are worth showing.
#pragma once

#include "components/cart/cart_follower.h"

// Keeps no copies of the cart's figures: their getters read the followed cart at the time of the
// call, and the one changed signal announces them all together.
class PricingSummaryController : public CartFollower
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(double netTotal READ netTotal NOTIFY changed)
    Q_PROPERTY(double taxes READ taxes NOTIFY changed)
    Q_PROPERTY(double total READ total NOTIFY changed)
    Q_PROPERTY(bool hasDiscount READ hasDiscount NOTIFY changed)
    Q_PROPERTY(QString discountLabel READ discountLabel NOTIFY changed)
    Q_PROPERTY(double discount READ discount NOTIFY changed)
    Q_PROPERTY(double grandTotal READ grandTotal NOTIFY changed)
    Q_PROPERTY(double outstanding READ outstanding NOTIFY changed)
    Q_PROPERTY(bool isOutstandingGiven READ isOutstandingGiven NOTIFY changed)
    Q_PROPERTY(bool hasOutstanding READ hasOutstanding NOTIFY changed)
    Q_PROPERTY(bool isExpanded READ isExpanded NOTIFY changed)

public:
    using CartFollower::CartFollower;

    // The screen's own figure, which goes before the cart's.
    void setOutstanding(std::optional<double> amount) { m_givenOutstanding = amount; }

    double netTotal() const;
    double taxes() const;
    double total() const;
    // False for a negative discount, and also while no cart is followed, since the figure is then
    // 0.
    bool hasDiscount() const { return discount() > 0; }
    QString discountLabel() const;
    double discount() const;
    double grandTotal() const;
    double outstanding() const;
    // A 0 from the screen counts as given; setting std::nullopt hands the figure back to the cart.
    bool isOutstandingGiven() const { return m_givenOutstanding->has_value(); }
    // It was given, or is not the grand total.
    bool hasOutstanding() const;

    bool isExpanded() const { return m_isExpanded; }
    Q_INVOKABLE void toggleExpanded() { m_isExpanded = !m_isExpanded; }

private:
    void attach(POSCart &cart) override;
    // Takes the getter as a pointer to member, so that the check for a missing cart stands in one
    // place.
    double read(double (POSCart::*figure)() const) const;

    Observed<std::optional<double>> m_givenOutstanding{this};
    // The totals start out expanded, and attach does not reset the choice when another cart comes.
    Observed<bool> m_isExpanded{this, true};
};
