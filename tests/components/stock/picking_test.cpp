/*
 * Checks the choice of a picking location for a cart line, from the pick slip preview through the
 * list of locations to the line itself. The preview's tap handler opens the list, the list writes
 * the choice to the line, and the preview shows it in its last cell. Further tests cover refused
 * pages, paging with a search text, and when the preview may print.
 */
#include "components/stock/picking/pick_slip_preview.h"
#include "components/stock/picking/picking_locations_cubit.h"
#include "core/localizations.h"
#include "sandbox/sample/pharmacy.h"
#include "support/session/test_session.h"

namespace {

struct Picking : SessionTest
{
    // Takes whichever list is on top and waits for its current page, so it serves both after
    // opening and after a reload or a search.
    std::shared_ptr<PickingLocationsCubit> loadedList()
    {
        const auto list = navigator.top<PickingLocationsCubit>();
        waitUntil([&] { return !list->locations()->isLoading(); });
        return list;
    }

    // Declared before the line, since members are initialised in this order; both refer to the
    // sale of the running session.
    POSCart &cart = sale().cart;
    CartLinePtr line = addLine(sandbox::sample::paracetamol, 2);
};

TEST_F(Picking, AChoiceShowsOnThePickSlipAndASecondTapClearsItEvenAfterAValidation)
{
    showPickSlipPreview(navigator, cart,
                        {.onTap = [&](CartLinePtr tapped) { showPickingList(session, tapped, &cart); }});
    const auto preview = navigator.top<PickSlipPreview>();
    const auto shownLocation = [&] { return preview->lines()->value(0, "cells").toStringList().last(); };
    preview->tap(0);
    const auto list = loadedList();

    list->choose(1);
    EXPECT_TRUE(list->locations()->value(1, "isSelected").toBool());
    EXPECT_EQ(shownLocation(), "Back store");

    // Puts a copy in place of the line that the list was opened for. The list has to find its line
    // again, or the second tap would neither clear the choice nor reach the preview.
    cart.replaceLines({*line});
    list->choose(1);
    EXPECT_FALSE(list->locations()->value(1, "isSelected").toBool());
    EXPECT_EQ(shownLocation(), valueOf("no_picking_location_short"));

    // Once its line has left the cart, the list has nothing to choose for and closes itself.
    cart.replaceLines({});
    EXPECT_TRUE(list->isClosed());
}

// A refused page ends the list as an empty one would; the call has told the user already.
TEST_F(Picking, ARefusalEndsTheListWithoutAnErrorAndAListWithoutACartChangesNothing)
{
    server.refuse("get_item_picking_locations", "Busy", "Try later.");
    showPickingList(session, line);
    PagedList &locations = *loadedList()->locations();
    EXPECT_EQ(locations.error(), "");
    EXPECT_EQ(locations.count(), 0);
    EXPECT_TRUE(locations.isComplete());

    // The refusal served one request, so the refreshed list gets its rows. The list was opened
    // without a cart, and so choosing one leaves the line as it was.
    locations.refresh();
    loadedList()->choose(0);
    EXPECT_EQ(locations.value(0, "quantity"), "Qty 375.0");
    EXPECT_FALSE(line->pickingLocation);
}

TEST_F(Picking, TheSearchPagesByTwentyAndRestartsOnlyForAnotherText)
{
    auto &shopLocations = server.shop().locations;
    // Tops up whatever the sandbox starts with to 45, which makes pages of 20, 20 and 5.
    while (shopLocations.size() < 45)
        shopLocations.push_back({"BIN-" + std::to_string(shopLocations.size()), {"Bin", "صندوق"}});
    showPickingLocationSearch(session, line, cart);
    const auto list = loadedList();
    // Waits for each page before asking for the next, so loadMore() is not called while a page is
    // still loading.
    while (!loadedList()->locations()->isComplete())
        list->locations()->loadMore();
    EXPECT_EQ(list->locations()->count(), 45);

    for (const char *text : {"fridge", " fridge "}) {
        list->search()->edit(text);
        list->search()->submit();
        loadedList();
    }
    // Three pages without a text and one for the first "fridge". The second text is the same once
    // trimmed, so it sends nothing.
    EXPECT_EQ(server.requests("search_picking_locations").size(), 4);
    list->choose(0);
    EXPECT_EQ(line->pickingLocation.value().id, "FRIDGE");
}

TEST_F(Picking, ThePreviewPrintsOnceAndOnlyWhenItMay)
{
    for (const auto [isEnabled, isLoading, expected] :
         {std::tuple{false, false, 0}, {true, true, 0}, {true, false, 1}}) {
        int prints = 0;
        showPickSlipPreview(navigator, cart,
                            {.onPrintPickSlip = [&] { ++prints; },
                             .isPrintPickSlipEnabled = isEnabled,
                             .isPickSlipLoading = isLoading});
        const auto preview = navigator.top<PickSlipPreview>();
        preview->printPickSlip();
        // The first print closes the preview, so this call must not print again, even in the case
        // where printing is allowed.
        preview->printPickSlip();
        EXPECT_EQ(prints, expected);
        EXPECT_EQ(preview->isClosed(), expected == 1);
    }
}

} // namespace
