/*
 * Takes one sale screen through the item list and the dialogs that open from it, with pictures on
 * the way. Landscape and portrait reach the same content by different controls, so several steps
 * branch on the layout. Each dialog has to be closed before the next click, which needs the screen
 * beneath it.
 */
#include "support/app/sales_journey.h"

using namespace sandbox::sample;

using ItemShots = InVariants<SalesJourney>;
IN_EVERY_VARIANT(ItemShots);

TEST_P(ItemShots, TheListAndItsDialogs)
{
    enterSales();
    findItem("CARE-", toothpaste);
    ui().shoot("items-list");

    ui().click("itemCard[0]/offers");
    ui().item("offer");
    ui().shoot("items-offers");
    ui().press(Qt::Key_Escape);

    ui().click(isLandscape() ? "listView" : "seeAll");
    ui().item(isLandscape() ? "itemRow[4]" : "itemCard[4]");
    ui().shoot("items-all");
    // Undoes the switch to the full list made above, in the way that suits the layout.
    isLandscape() ? ui().click("gridView") : ui().press(Qt::Key_Escape);

    ui().click("advancedSearch");
    ui().fill("title", inLanguage("Paracetamol", "باراسيتامول"));
    ui().shoot("items-advanced");
    ui().click("applyFilters");
    // Card 0 belongs to the filtered result only once the search has answered, hence the wait
    // before its details are opened.
    ui().waitForText(paracetamol);
    ui().click("itemCard[0]/details");
    ui().shoot("items-details");
    if (isLandscape()) {
        ui().click("description");
        ui().shoot("items-pharmacy");
        ui().press(Qt::Key_Escape);
    }
    isLandscape() ? ui().click("closeDetails") : ui().press(Qt::Key_Escape);

    ui().click("variants");
    ui().click("template/choice");
    ui().press(Qt::Key_Return);
    ui().click("variant[1]");
    ui().shoot("items-variants");
    ui().press(Qt::Key_Escape);

    scan(naproxen);
    machine.clock.advance(5s);
    editLine(0);
    ui().click("replaceLine");
    ui().item("relatedItem[2]");
    ui().shoot("items-alternatives");
}
