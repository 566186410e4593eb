/*
 * Exercises the pages that show the till's log and its database. The database cases write to the
 * session's own database through a probe and then open tables by name in the viewer, so the tables
 * have to exist before its list is refreshed.
 */
#include "core/logging.h"
#include "screens/diagnostics/database_viewer_controller.h"
#include "screens/diagnostics/table_viewer_controller.h"
#include "services/session/pos_session.h"
#include "support/app/pos_journey.h"
#include "support/storage/test_database.h"

namespace {

struct Diagnostics : PosJourney
{
    void openTable(const QString &name)
    {
        auto &viewer = ui().controller<DatabaseViewerController>();
        // Waits until a table is listed, because the loop reads the list only once. A name that is
        // not in it opens nothing, and the test then fails at its next wait.
        ui().item("table");
        for (int row = 0; row < viewer.tables()->count(); ++row) {
            if (viewer.tables()->value(row, "name") == name)
                viewer.openTable(row);
        }
    }
};

TEST_F(Diagnostics, TheLogOpensAtItsNewestRecordAndIsRefreshedOnRequest)
{
    launchSignedIn();
    const Logger logger("Till");
    for (int number = 1; number <= 250; ++number)
        logger.info(QString("Record %1").arg(number));
    open(Routes::logHistory);
    ui().waitForText("Record 250");

    logger.warning("The drawer is open");
    ui().press(Qt::Key_F5);
    ui().waitForText("The drawer is open");
}

TEST_F(Diagnostics, TheViewerPagesALargeTableOfAnyNameAndShowsEmptyAndUnreadableOnes)
{
    enter(Routes::databaseViewer);
    DatabaseProbe sql(session()->dbController().database());
    // A doubled quote inside a quoted SQL name stands for one, so the table is called a "big"
    // order. Its 100000 rows go far beyond one page, and each note has a line break that the
    // viewer has to draw on one line.
    sql.execute(R"(CREATE TABLE "a ""big"" order" AS
                   WITH RECURSIVE n(id) AS (VALUES (1) UNION ALL SELECT id + 1 FROM n LIMIT 100000)
                   SELECT id, 'line' || char(10) || id AS note, NULL AS other FROM n;
                   CREATE TABLE vacant (id); CREATE TABLE doomed (id))");
    ui().item("table");
    // The tables were made after the viewer had opened, so its list is read again.
    ui().press(Qt::Key_F5);

    openTable(R"(a "big" order)");
    ui().waitForText("line   1");
    PagedList &rows = *ui().controller<TableViewerController>().rows();
    EXPECT_EQ(rows.count(), 500);
    ui().click("chooseColumns");
    // Takes the id out of the cells, which leaves the note and the null.
    ui().click("column[0]");
    rows.loadMore();
    waitUntil([&] { return rows.count() > 500; });
    // Rows count from 0 and ids from 1, so row 500, the first beyond the first page, holds id 501.
    EXPECT_EQ(rows.value(500, "cells"), QStringList({"line   501", "null"}));
    ui().click("back");

    openTable("vacant");
    ui().waitForText("Table is empty");
    ui().click("back");

    // Dropped only after it was listed, so that it can still be chosen and the database's error is
    // what shows.
    sql.execute("DROP TABLE doomed");
    openTable("doomed");
    ui().waitForText("no such table: doomed");
}

} // namespace
