/*
 * Pictures the start of a shift, with the choice of a profile and the master data, and its end,
 * where the amounts of the payment methods are counted.
 */
#include "sandbox/sample/pharmacy.h"
#include "support/app/pos_journey.h"

using ShiftShots = InVariants<PosJourney>;
IN_EVERY_VARIANT(ShiftShots);

TEST_P(ShiftShots, Opening)
{
    launchSignedIn();
    open(Routes::openShift);
    ui().click("profile");
    ui().click("selectorRow[0]");
    ui().item("openingAmount");
    ui().shoot("open-shift");

    open(Routes::masterData, MasterDataArguments{.posProfileId = sandbox::sample::mainCounter});
    ui().item("ok");
    ui().shoot("master-data");
}

TEST_P(ShiftShots, Closing)
{
    launchAtTill();
    open(Routes::closeShift);
    ui().item("method");
    ui().shoot("close-shift");

    ui().click("closeShift");
    ui().waitForView("ClosingShiftWarningDialog");
    ui().shoot("close-shift-nothing-counted");
    ui().click("cancel");
    machine.clock.advance(5s);

    // Only the first method gets an amount. With nothing counted the button brought up
    // ClosingShiftWarningDialog; now it brings up ShiftWarningPopup.
    ui().click("method[0]");
    ui().type("490");
    ui().shoot("close-shift-cash");
    ui().click("done");
    ui().click("method[1]");
    ui().shoot("close-shift-card");
    ui().click("done");

    ui().click("closeShift");
    ui().waitForView("ShiftWarningPopup");
    ui().shoot("close-shift-warning");
}
