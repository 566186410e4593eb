/*
 * Keeps an amount's text and the number it stands for in step. Typing derives the number from the
 * text, while the owner's setValue and clear set both through reset, which also hides the error
 * until the user types again. Both paths emit changed, but edited comes from typing alone.
 */
#include "components/forms/amounts/amount_field.h"

#include "core/localizations.h"
#include "core/money.h"
#include "core/numbers.h"

#include <cmath>

AmountField::AmountField(Controller *parent, AmountFieldOptions options)
    : Controller(parent), m_options(std::move(options)), m_value(m_options.nullValue)
{}

void AmountField::setValue(double value)
{
    reset(std::isfinite(value) ? asFixed(value, m_options.radixCount) : QString(), value);
}

bool AmountField::isValid() const
{
    const auto number = parseNumber(m_text);
    return number && (*number >= 0 || m_options.allowNegative);
}

QString AmountField::errorText() const
{
    if (!m_hasTyped || isValid())
        return {};
    return m_options.validationMessage.isEmpty() ? valueOf("invalid_amount") : m_options.validationMessage;
}

void AmountField::edit(const QString &text)
{
    m_text = text;
    m_value = parseNumber(text).value_or(m_options.nullValue);
    m_hasTyped = true;
    emit changed();
    emit edited(m_value);
}

void AmountField::submit()
{
    // With a nullValue of NaN, unreadable text stays as it was typed. With the default of 0 it is
    // rewritten as zero.
    if (!std::isfinite(m_value))
        return;
    m_text = asFixed(m_value);
    emit changed();
}

void AmountField::reset(const QString &text, double value)
{
    m_text = text;
    m_value = value;
    m_hasTyped = false;
    emit changed();
}
