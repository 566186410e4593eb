/*
 * Keeps the quantity as typed text and reads it as a number only for a step or on request. Steps
 * go through the same setter as typing, so a lock stops both.
 */
#include "components/cart/editor/quantity_entry.h"

#include "components/cart/typed_number.h"
#include "core/localizations.h"
#include "core/money.h"

void QuantityEntry::show(double quantity)
{
    m_text = asShortest(quantity);
}

Result<double> QuantityEntry::quantity() const
{
    const auto typed = typedNumber(m_text);
    if (!typed)
        return std::unexpected(valueOf("enter_valid_quantity"));
    if (*typed > m_bounds->maximum)
        return std::unexpected(valueOfFormat("return_quantity_above_sold", {asShortest(m_bounds->maximum)}));
    return *typed;
}

void QuantityEntry::setText(const QString &text)
{
    if (!isEnabled())
        return;
    m_text = text;
    emit edited();
}

void QuantityEntry::plus()
{
    stepTo(typedNumber(m_text).value_or(0) + 1);
}

void QuantityEntry::minus()
{
    // Unreadable text counts as the floor, so minus then shows the floor itself.
    const double typed = typedNumber(m_text).value_or(m_bounds->floor);
    stepTo(typed > m_bounds->floor ? typed - 1 : typed);
}

void QuantityEntry::stepTo(double quantity)
{
    // With a maximum of 5, plus at 4.5 gives 5, not 5.5.
    setText(asShortest(std::max(0.0, std::min(withoutNoise(quantity), m_bounds->maximum))));
}
