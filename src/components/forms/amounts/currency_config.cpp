/*
 * Splits a currency between a picture and a text, so that one with a picture is not named a second
 * time by its title.
 */
#include "components/forms/amounts/currency_config.h"

#include "core/money.h"

#include <cmath>

QString CurrencyConfig::pictureOf(const QString &currencyId)
{
    return currencyId == "SAR" ? "saudi_riyal_symbol" : "";
}

QString CurrencyConfig::textOf(double amount, const QString &currencyId, const QString &currencyTitle)
{
    const QString title = pictureOf(currencyId).isEmpty() ? currencyTitle : QString();
    // NaN with SAR gives an empty text, which leaves the picture on its own.
    return std::isnan(amount) ? title : asAmount(amount, title);
}
