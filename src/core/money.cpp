#include "core/money.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// Holds the largest double written out in full.
using Digits = std::array<char, 400>;

char *writeFixed(Digits &digits, double value, int decimals)
{
    // to_chars sends ties to the even digit. The only exact ties are the odd multiples of 2^-(decimals + 1).
    if (std::fmod(std::abs(std::ldexp(value, decimals + 1)), 2.0) == 1.0)
        value = std::nextafter(value, value * 2);
    return std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, decimals).ptr;
}

std::optional<QString> nonFiniteText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

} // namespace

Money::Money(double amount) : m_amount(amount)
{
    if (!std::isfinite(amount))
        return;
    Digits digits;
    const char *end = writeFixed(digits, amount, 2);
    std::from_chars(digits.data(), end, m_amount);
}

QString Money::toString() const
{
    return asShortest(m_amount);
}

double toPrecision(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

double withoutNoise(double value)
{
    return toPrecision(value, 9);
}

QString asFixed(double value, int decimals)
{
    if (const auto text = nonFiniteText(value))
        return *text;
    Digits digits;
    const char *end = writeFixed(digits, value, decimals);
    return QString::fromLatin1(digits.data(), end - digits.data());
}

QString asAmount(double value, const QString &currencyTitle)
{
    // Beside an Arabic title the sign would move to the other end of the digits.
    const bool needsMark = value < 0 && currencyTitle.isRightToLeft();
    return ((needsMark ? "\u200F\u200E" : "") + asFixed(value) + ' ' + currencyTitle).trimmed();
}

QString asShortest(double value)
{
    if (const auto text = nonFiniteText(value))
        return *text;
    Digits digits;
    const char *end = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed).ptr;
    const QString text = QString::fromLatin1(digits.data(), end - digits.data());
    return text.contains('.') ? text : text + ".0";
}
