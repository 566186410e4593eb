/*
 * Shows the customer listing in a dialog and hands back the item picked.
 * ListingItemSelector::show() waits until the dialog has closed and only then reads picked(),
 * which pick() fills before it accepts; after a dismissal it is still empty.
 */
#include "components/listing/listing_item_selector.h"

#include "core/lists.h"
#include "kit/selectors/selector_row.h"

namespace {

constexpr int pageSize = 30;

// A selector's roles, read from the row that a person would have there.
std::vector<Role<ListingItemOut>> personRoles(const QString &chosenId)
{
    const auto rowOf = [chosenId](const ListingItemOut &item) {
        const QString name = item.property("full_name").displayValue.value_or(QString());
        // Without the check for an empty id, an item that has none would be highlighted whenever
        // nothing is chosen.
        return SelectorRow{.title = name, .hasAvatar = true, .isSelected = !item.id.isEmpty() && item.id == chosenId};
    };
    // Wraps each role of SelectorRow under its own name: reading it builds the row from the item
    // first and then asks the original role for its part.
    return mapL(SelectorRow::roles(), [&](const Role<SelectorRow> &role) {
        return Role<ListingItemOut>(role.name, [=](const ListingItemOut &item) { return role.read(rowOf(item)); });
    });
}

} // namespace

Task<std::optional<ListingItemOut>> ListingItemSelector::show(Navigator &navigator,
                                                              ListingController::Dependencies dependencies,
                                                              ListingSelectorOptions options)
{
    const auto selector = makeController<ListingSelectorController>(dependencies, std::move(options));
    co_await navigator.showDialog({"ListingItemSelectorWidget", selector});
    co_return selector->picked();
}

ListingSelectorController::ListingSelectorController(const ListingController::Dependencies &dependencies,
                                                     ListingSelectorOptions options)
    : m_options(std::move(options)), m_listing(this, dependencies, pageSize, personRoles(m_options.chosenId))
{}

void ListingSelectorController::pick(int row)
{
    if (!m_listing.items()->hasRow(row))
        return;
    m_picked = m_listing.items()->at(row);
    accept();
}
