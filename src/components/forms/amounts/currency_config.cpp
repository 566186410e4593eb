#include "components/forms/amounts/currency_config.h"

#include "core/money.h"

#include <cmath>

QString CurrencyConfig::pictureOf(const QString &currencyId)
{
    return currencyId == "SAR" ? "saudi_riyal_symbol" : "";
}

QString CurrencyConfig::textOf(double amount, const QString &currencyId, const QString &currencyTitle)
{
    const QString number = std::isnan(amount) ? QString() : asFixed(amount);
    const QString title = pictureOf(currencyId).isEmpty() ? currencyTitle : QString();
    // Beside an Arabic title the sign would move to the other end of the digits.
    const bool needsMark = amount < 0 && title.isRightToLeft();
    return ((needsMark ? "\u200F\u200E" : "") + number + ' ' + title).trimmed();
}
