/*
 * Parses typed text and lets through only numbers of 0 or more.
 */
#include "components/cart/typed_number.h"

#include "core/numbers.h"

std::optional<double> typedNumber(const QString &text)
{
    const auto number = parseNumber(text);
    // An empty optional compares as less than 0, so unreadable text comes out as absent too.
    return number >= 0 ? number : std::nullopt;
}
