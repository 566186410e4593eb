// The price of the line in the editor. Its rate, less its discount, is always its net rate.
#pragma once

#include "components/cart/discount/discount_entry.h"

struct CartLine;

// All amounts are for one of the unit that the line is sold in.
class PriceEntry : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(DiscountEntry *discount READ discount CONSTANT)
    Q_PROPERTY(QString netRateText READ netRateText NOTIFY changed)
    Q_PROPERTY(QString netRateLabel READ netRateLabel NOTIFY changed)

public:
    explicit PriceEntry(QObject *parent);

    void show(const CartLine &line);
    // For another unit or batch. A discount keeps its percent, and a price above the old rate is dropped.
    void setRate(double rate);

    DiscountEntry *discount() { return &m_discount; }
    QString netRateText() const { return m_netRateText; }
    QString netRateLabel() const;
    Q_INVOKABLE void setNetRate(const QString &text);

    void writeInto(CartLine &line) const;

signals:
    void edited();

private:
    double rate() const { return m_discount.base(); }
    void showNetRate();

    DiscountEntry m_discount{this, DiscountEntry::Limit::WholeBase};
    Observed<QString> m_netRateText{this};
    QString m_currency;
    double m_netRate = 0;
    bool m_isTouched = false;
};
