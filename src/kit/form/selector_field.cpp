/*
 * Lets the user choose one of the items in a selector and emits edited() after a choice, not after
 * setSelected().
 */
#include "kit/form/selector_field.h"

SelectorField::SelectorField(Navigator &navigator, Controller *parent, SelectorOptions options)
    : Controller(parent), m_navigator(navigator), m_options(std::move(options))
{}

Task<> SelectorField::choose()
{
    // Read before the wait, so the result is compared with the item the selector was opened with.
    const auto selectedId = selected() ? std::optional(selected()->id) : std::nullopt;
    const auto item = co_await showGenericSelector(m_navigator, m_items, selectedId, m_options);
    if (!item)
        co_return;
    setSelected(item->id == selectedId ? std::nullopt : item);
    emit edited();
}
