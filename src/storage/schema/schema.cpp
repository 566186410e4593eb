/*
 * Reads the stored version, runs the full script for 0 or else each missing step, and records the
 * new version last.
 */
#include "storage/schema/schema.h"

#include "storage/connection.h"
#include "storage/schema/migrations.h"
#include "storage/schema/sql_script.h"

void Schema::bringUpToDate(Connection &db)
{
    const int stored = *db.value<int>("PRAGMA user_version");
    if (stored >= version)
        return;
    if (stored == 0) {
        db.executeScript(readSqlScript("schema.sql"));
    } else {
        // A file at 57 runs steps 57, 58 and 59.
        for (int start = stored; start < version; ++start)
            migrateFrom(db, start);
    }
    db.executeScript("PRAGMA user_version = " + std::to_string(version));
}
