/*
 * Lets the user pick from rows in memory and reports the position in the caller's own list. The
 * constructor numbers the rows before it reorders them, and the number travels in the row's `item`
 * through sorting and searching until pick() reads it. The public functions differ in how they
 * build the rows, and all end in pickWith().
 */
#include "kit/selectors/item_selector.h"

#include "core/lists.h"
#include "core/localizations.h"
#include "core/text.h"

namespace {

Task<std::optional<int>> pickWith(Navigator &navigator, QString view, std::vector<SelectorRow> rows,
                                  SelectorOptions options)
{
    // Held across the wait, so that picked() can be read after the dialog has closed. It is empty
    // if no row was picked.
    const auto selector = makeController<ItemSelectorController>(std::move(rows), std::move(options));
    co_await navigator.showDialog({view, selector});
    co_return selector->picked();
}

} // namespace

Task<std::optional<int>> showGenericSelector(Navigator &navigator, std::vector<SelectorRow> rows,
                                             SelectorOptions options)
{
    return pickWith(navigator, "GenericItemSelectorWidget", std::move(rows), std::move(options));
}

Task<std::optional<TitledItem>> showGenericSelector(Navigator &navigator, std::vector<TitledItem> items,
                                                    std::optional<QString> selectedId, SelectorOptions options)
{
    // Without a selectedId no item compares equal, and no row is selected.
    const auto rowOf = [&](const TitledItem &item) {
        return SelectorRow{.title = item.title, .isSelected = item.id == selectedId};
    };
    const auto picked = co_await showGenericSelector(navigator, mapL(items, rowOf), options);
    // An absent pick stays absent. The items are a parameter held by value, so they are still
    // there after the wait.
    co_return picked.transform([&](int position) { return items[static_cast<std::size_t>(position)]; });
}

Task<std::optional<int>> AppItemSelector::show(Navigator &navigator, QStringList items, int selectedIndex)
{
    std::vector<SelectorRow> rows;
    // The size before the insertion is the position of the row being added; the default of -1
    // matches none.
    for (const QString &text : items)
        rows.push_back({.title = text, .isSelected = std::ssize(rows) == selectedIndex});
    return pickWith(navigator, "ItemSelectorWidget", std::move(rows), {.isSearchable = false});
}

ItemSelectorController::ItemSelectorController(std::vector<SelectorRow> rows, SelectorOptions options)
    : m_sorted(std::move(rows)), m_options(std::move(options))
{
    // Of A, B and C with C selected, the list becomes C, A, B with the numbers 2, 0, 1, so picking
    // the first row reports 2. The partition is stable to keep the caller's order within each
    // group.
    for (int position = 0; SelectorRow & row : m_sorted)
        row.item = position++;
    std::ranges::stable_partition(m_sorted, &SelectorRow::isSelected);
    m_shown.reset(m_sorted);
}

QString ItemSelectorController::emptyText() const
{
    // There are entries, so it is the search that matched none.
    if (!m_sorted.empty())
        return valueOf("no_results");
    return m_options.emptyText.isEmpty() ? valueOf("no_items") : m_options.emptyText;
}

void ItemSelectorController::search(const QString &text)
{
    m_searchText = text;
    const QString wanted = text.trimmed();
    // Starts from the full list each time, so a shorter text brings rows back.
    m_shown.reset(filtered(m_sorted, [&](const SelectorRow &row) { return containsIgnoreCase(row.title, wanted); }));
}

void ItemSelectorController::pick(int row)
{
    if (!m_shown.hasRow(row))
        return;
    // The cast must name the type that the constructor stored, an int; any other would throw.
    m_picked = std::any_cast<int>(m_shown.at(row).item);
    accept();
}
