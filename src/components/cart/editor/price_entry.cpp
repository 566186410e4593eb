#include "components/cart/editor/price_entry.h"

#include "components/cart/typed_number.h"
#include "core/money.h"
#include "domain/cart/cart_line.h"

PriceEntry::PriceEntry(QObject *parent) : Controller(parent)
{
    connect(&m_discount, &DiscountEntry::edited, this, [this] {
        // A line without a price has nothing to discount, and keeps the price that was typed.
        if (rate() > 0)
            showNetRate();
        emit edited();
    });
}

void PriceEntry::show(const CartLine &line)
{
    m_isTouched = false;
    m_currency = line.currency.title;
    m_netRate = line.enteredRate;
    m_discount.show(line.rate, line.enteredDiscountValue);
    m_netRateText = asShortest(line.enteredRate);
    emit changed();
}

void PriceEntry::setRate(double newRate)
{
    const double share = rate() > 0 ? std::max(0.0, m_discount.amount()) / rate() : 0;
    m_discount.show(newRate, withoutNoise(share * newRate));
    showNetRate();
}

QString PriceEntry::netRateLabel() const
{
    return asFixed(m_netRate) + ' ' + m_currency;
}

void PriceEntry::setNetRate(const QString &text)
{
    const auto typed = typedNumber(text);
    m_isTouched = true;
    m_netRate = typed.value_or(0);
    m_netRateText = typed ? text : asFixed(0);
    // An emptied field is on its way to another number: the discount follows a net rate of 0 only when that is saved.
    if (m_netRate > 0 && rate() > 0)
        m_discount.show(rate(), withoutNoise(rate() - m_netRate));
    emit edited();
}

void PriceEntry::writeInto(CartLine &line) const
{
    // A server's figures stay as they came unless the cashier has changed them.
    if (m_isTouched) {
        line.rate = rate() > 0 ? rate() : m_netRate;
        line.enteredRate = m_netRate;
        line.enteredDiscountValue = withoutNoise(line.rate - m_netRate);
    }
}

void PriceEntry::showNetRate()
{
    m_isTouched = true;
    m_netRate = withoutNoise(rate() - m_discount.amount());
    m_netRateText = asFixed(m_netRate);
}
