#include "core/money.h"

#include "core/text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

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

double roundedAsWritten(double value)
{
    if (!std::isfinite(value))
        return value;
    Digits digits;
    char *end =
        std::to_chars(digits.data(), digits.data() + digits.size(), std::abs(value), std::chars_format::fixed).ptr;
    std::string text(digits.data(), end);
    const auto point = text.find('.');
    if (point == std::string::npos || text.size() <= point + 3)
        return value;
    // The digits after the third decimal can only add to it, so that it alone tells a half cent or more.
    const bool roundsUp = text[point + 3] >= '5';
    text.resize(point + 3);
    text.erase(point, 1);
    if (roundsUp) {
        auto digit = text.rbegin();
        for (; digit != text.rend() && *digit == '9'; ++digit)
            *digit = '0';
        if (digit == text.rend())
            text.insert(text.begin(), '1');
        else
            ++*digit;
    }
    text.insert(text.size() - 2, 1, '.');
    double rounded = 0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    // No "-0.00" for a small negative amount.
    return rounded == 0 ? 0 : std::copysign(rounded, value);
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

QString asPercent(double value)
{
    return isolated(asFixed(value) + '%');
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
