// The cart table: a row for each line, and the one guard that its buttons and its keys share.
#pragma once

#include "components/cart/cart_follower.h"
#include "components/cart/table/cart_options.h"
#include "kit/lists/record_list_model.h"

class CartController : public CartFollower
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RecordList *lines READ lines CONSTANT)
    Q_PROPERTY(bool readOnly READ readOnly NOTIFY changed)
    Q_PROPERTY(bool showDiscount READ showDiscount NOTIFY changed)
    Q_PROPERTY(bool showPickingLocation READ showPickingLocation NOTIFY changed)
    Q_PROPERTY(bool showPrices READ showPrices NOTIFY changed)
    Q_PROPERTY(bool canStep READ canStep NOTIFY changed)
    Q_PROPERTY(bool canRemove READ canRemove NOTIFY changed)
    Q_PROPERTY(bool canPickLocation READ canPickLocation NOTIFY changed)
    Q_PROPERTY(bool canShowOffers READ canShowOffers NOTIFY changed)
    Q_PROPERTY(bool canSwap READ canSwap NOTIFY changed)
    Q_PROPERTY(bool isExpandable READ isExpandable NOTIFY changed)
    Q_PROPERTY(bool isExpanded READ isExpanded NOTIFY changed)
    Q_PROPERTY(int portraitRowCount READ portraitRowCount NOTIFY changed)

public:
    explicit CartController(QObject *parent = nullptr);

    // Cheap enough to be called on every change of the screen.
    void configure(CartOptions options);

    RecordList *lines() { return &m_lines; }
    bool readOnly() const { return m_options.readOnly; }
    bool showDiscount() const { return m_options.showDiscount; }
    bool showPickingLocation() const { return m_options.showPickingLocation; }
    bool showPrices() const { return m_options.showPrices; }
    bool canStep() const { return bool(m_options.increment); }
    bool canRemove() const { return bool(m_options.onRemove); }
    bool canPickLocation() const { return bool(m_options.onTapPickingLocation); }
    bool canShowOffers() const { return bool(m_options.onShowOfferTapped); }
    bool canSwap() const { return bool(m_options.onSwapTap); }

    bool isExpandable() const { return m_lines.count() > collapsedRowCount; }
    bool isExpanded() const { return m_isExpanded; }
    int portraitRowCount() const;
    Q_INVOKABLE void toggleExpanded() { m_isExpanded = !m_isExpanded; }

    // None of these acts on a read-only cart or on a line that an offer made.
    Q_INVOKABLE void tap(int row) { run(m_options.onTap, row); }
    Q_INVOKABLE void increment(int row) { run(m_options.increment, row); }
    Q_INVOKABLE void decrement(int row) { run(m_options.decrement, row); }
    Q_INVOKABLE void remove(int row) { run(m_options.onRemove, row); }
    Q_INVOKABLE void pickLocation(int row) { run(m_options.onTapPickingLocation, row); }
    Q_INVOKABLE void showOffers(int row) { run(m_options.onShowOfferTapped, row); }
    Q_INVOKABLE void swap(int row) { run(m_options.onSwapTap, row); }

signals:
    // The row is new, or holds another quantity: the cashier wants to see it.
    void rowTouched(int row);

private:
    static constexpr int collapsedRowCount = 5;

    void attach(POSCart &cart) override;
    void run(CartOptions::Action action, int row) const;

    CartOptions m_options;
    RecordListModel<CartLinePtr> m_lines;
    Observed<bool> m_isExpanded{this};
};
