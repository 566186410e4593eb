/*
 * Pictures the database viewer, before and after a table is opened with its column choice, and the
 * log history.
 */
#include "support/app/pos_journey.h"

using DiagnosticsShots = InVariants<PosJourney>;
IN_EVERY_VARIANT(DiagnosticsShots);

TEST_P(DiagnosticsShots, Screens)
{
    enter(Routes::databaseViewer);
    ui().item("table");
    ui().shoot("database");

    ui().click("table[0]");
    ui().click("chooseColumns");
    ui().shoot("database-table");

    open(Routes::logHistory);
    ui().shoot("logs");
}
