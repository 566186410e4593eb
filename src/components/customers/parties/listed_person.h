// The choice behind a PersonSelector: the server's listing of a POS profile's customers.
#pragma once

#include "components/customers/parties/person_selector.h"
#include "components/listing/listing_controller.h"

// With all but the last argument bound, it is a PersonSelector::Pick.
Task<std::optional<Person>> pickListedPerson(Navigator &navigator, ListingController::Dependencies dependencies,
                                             QString posProfileId, QString chosenId);
