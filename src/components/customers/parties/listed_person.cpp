/*
 * Opens the listing selector, limited to one POS profile, and turns the chosen row into a Person.
 * Dismissing the selector gives nothing.
 */
#include "components/customers/parties/listed_person.h"

#include "components/listing/listing_item_selector.h"
#include "core/localizations.h"

Task<std::optional<Person>> pickListedPerson(Navigator &navigator, ListingController::Dependencies dependencies,
                                             QString posProfileId, QString chosenId)
{
    const ListingSelectorOptions options{.title = valueOf("select_customer"),
                                         .searchHint = valueOf("listing_customer_search_hint"),
                                         .filterValues = {{"pos_profile_id", posProfileId}},
                                         .chosenId = chosenId};
    const auto row = co_await ListingItemSelector::show(navigator, dependencies, options);
    if (!row)
        co_return std::nullopt;
    // A row without a full name still counts as a pick and gets an empty name. The PDF address is
    // what PersonSelector::hasDetails() later tests.
    co_return Person{
        .id = row->id, .name = row->property("full_name").value.value_or(QString()), .pdfUrl = row->link("pdf").url};
}
