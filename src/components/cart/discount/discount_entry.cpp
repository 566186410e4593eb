/*
 * Turns what is typed in either field into an amount and the texts of both. Both setters end in
 * take(), which stores the three together before it signals.
 */
#include "components/cart/discount/discount_entry.h"

#include "components/cart/typed_number.h"
#include "core/money.h"

namespace {

struct Typed
{
    double value = 0;
    QString text;
};

// Keeps the text as typed while its number stands. With a most of 100, "12.5" stays "12.5", "150"
// becomes "100.00".
Typed readUpTo(const QString &text, std::optional<double> most)
{
    const auto typed = typedNumber(text);
    const double value = most ? std::min(typed.value_or(0), *most) : typed.value_or(0);
    return {value, value == typed ? text : asFixed(value)};
}

} // namespace

void DiscountEntry::show(double base, double amount, std::optional<double> shownAmount)
{
    // Set first, because percentTextOf divides by it. An amount of -5 is kept as such while both
    // texts show "0.00".
    m_base = base;
    take(amount, asFixed(std::max(0.0, shownAmount.value_or(amount))), percentTextOf(std::max(0.0, amount)));
}

void DiscountEntry::setAmount(const QString &text)
{
    const Typed amount = readUpTo(text, m_limit == Limit::WholeBase ? std::optional(m_base) : std::nullopt);
    take(amount.value, amount.text, percentTextOf(amount.value));
    emit edited();
}

void DiscountEntry::setPercent(const QString &text)
{
    const Typed percent = readUpTo(text, m_limit == Limit::WholeBase ? std::optional(100.0) : std::nullopt);
    // On a base of 80, 12.5 percent gives 10.
    const double amount = withoutNoise(percent.value * m_base / 100);
    take(amount, asFixed(amount), percent.text);
    emit edited();
}

QString DiscountEntry::percentTextOf(double amount) const
{
    return asFixed(m_base > 0 ? amount / m_base * 100 : 0);
}

void DiscountEntry::take(double amount, QString amountText, QString percentText)
{
    m_amount = amount;
    m_amountText = std::move(amountText);
    m_percentText = std::move(percentText);
    emit changed();
}
