/*
 * Follows material requests through their life: an inward one is looked at, an outward one is
 * validated and submitted, and a new one is created. All three parts run in one app, so each must
 * find its way back before the next route is entered. Waits for a text or an item come before the
 * pictures that depend on loaded data.
 */
#include "sandbox/sample/pharmacy.h"
#include "support/app/pos_journey.h"

using namespace sandbox::sample;

using MaterialRequestShots = InVariants<PosJourney>;
IN_EVERY_VARIANT(MaterialRequestShots);

TEST_P(MaterialRequestShots, Screens)
{
    enter(Routes::inwardMaterialRequests);
    ui().waitForText(inwardRequest);
    ui().shoot("material-list");
    ui().click("scheduleDate");
    ui().waitForView("DateTimePickerDialog");
    ui().shoot("material-date-picker");
    ui().click("cancel");
    ui().clickText(inwardRequest);
    ui().item("cartLine");
    ui().item("itemCard");
    ui().shoot("material-inward");
    // The first step back leaves the opened request, the second the list it was chosen from.
    ui().click("back");
    ui().click("back");

    enter(Routes::outwardMaterialRequests);
    ui().clickText(outwardRequest);
    ui().item("cartLine");
    ui().item("itemCard");
    ui().shoot("material-details");
    // The preview of the pick slip is pictured in landscape only, and closed again because
    // validate lies beneath it.
    if (isLandscape()) {
        ui().click("previewPickSlip");
        ui().item("pickSlipLine");
        ui().shoot("material-pick-slip");
        ui().press(Qt::Key_Escape);
    }
    ui().click("validate");
    ui().click("submit");
    ui().waitForView("MaterialRequestPrintingDialogWidget");
    ui().shoot("material-printing");
    ui().click("no");
    ui().click("back");
    ui().click("back");
    // Lets the toast of the submitted request go before the new one is pictured.
    machine.clock.advance(std::chrono::seconds(5));

    enter(Routes::newMaterialRequest);
    ui().click("itemCard[0]");
    ui().fill("warehouse", "Central");
    // Taken before Return, while the typed warehouse has not been accepted yet.
    ui().shoot("material-warehouses");
    ui().press(Qt::Key_Return);
    ui().shoot("material-new");
    ui().click(isLandscape() ? "cartLine/itemCode" : "cartLine");
    ui().item("lineQuantity");
    ui().shoot("material-editor");
    ui().fill("lineQuantity", "40");
    ui().click("saveLine");

    ui().click("scheduleDate");
    ui().click("done");
    ui().click("create");
    ui().waitForView("MaterialRequestInfoWidget");
    ui().shoot("material-created");
}
