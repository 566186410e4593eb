/*
 * Walks from the home screen through its menus to the info page with pictures on the way, then
 * pictures the home of a guest. The steps of a test share one running app, so each click relies on
 * what the step before it left open.
 */
#include "app/composition.h"
#include "components/drawer/pos_drawer_controller.h"
#include "support/app/pos_journey.h"

using HomeShots = InVariants<PosJourney>;
IN_EVERY_VARIANT(HomeShots);

TEST_P(HomeShots, Screens)
{
    till.user = "supervisor";
    server.user("supervisor").deletion.willDeleteAt = "2999-01-10 22:30:00";
    launchAtTill();
    ui().shoot("home");

    ui().click("moduleHeader");
    ui().item("closeShift");
    ui().shoot("module-home");

    // Opened directly rather than by a click, with callbacks that do nothing, as only the look of
    // the drawer is wanted.
    showPosDrawer(ui().controller<Controller>(), session(), app().features,
                  {.currentFeature = AppFeatures::sales,
                   .reloadMasterData = [](bool) {},
                   .toggleOnline = [] {},
                   .addLossOfSales = [] {},
                   .viewDatabase = true,
                   .closeShift = true});
    ui().shoot("pos-drawer");

    ui().click("home");
    ui().click("sideMenu");
    ui().shoot("side-menu");

    ui().click("moreInfo");
    for (int tap = 0; tap < 7; ++tap)
        ui().click("version");
    ui().shoot("info");
}

TEST_P(HomeShots, WithoutRights)
{
    launchSignedIn("guest");
    ui().shoot("home-empty");
}
