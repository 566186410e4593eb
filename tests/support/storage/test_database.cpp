/*
 * Lets tests arrange and read a database through plain SQL. DatabaseProbe's calls go through
 * run(), which hands the work to the database and waits for its result. The counter functions are
 * registered process-wide by SQLite's automatic extensions, so they are added before the
 * connections that need them open.
 */
#include "support/storage/test_database.h"

#include <sqlite3.h>

// The connection keeps its handle to itself, so the functions ask for it.
void addCacheCounters()
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(+[](sqlite3 *database, char **, const sqlite3_api_routines *) {
        // SQLite keeps these pointers as user data and reads them at each later call, so they have
        // to outlive the extension's own call.
        static int used = SQLITE_DBSTATUS_CACHE_USED;
        static int misses = SQLITE_DBSTATUS_CACHE_MISS;
        const auto add = [database](const char *name, int *counter) {
            return sqlite3_create_function(
                database, name, 0, SQLITE_UTF8, counter,
                [](sqlite3_context *context, int, sqlite3_value **) {
                    int current = 0;
                    int highest = 0;
                    sqlite3_db_status(sqlite3_context_db_handle(context),
                                      *static_cast<int *>(sqlite3_user_data(context)), &current, &highest, 0);
                    sqlite3_result_int64(context, current);
                },
                nullptr, nullptr);
        };
        const int added = add("cache_used", &used);
        // A code other than SQLITE_OK makes the opening of the connection fail.
        return added != SQLITE_OK ? added : add("cache_misses", &misses);
    }));
}

QStringList queryRows(Connection &db, const std::string &query)
{
    QStringList rows;
    auto statement = db.prepare(query);
    while (statement.next()) {
        QStringList values;
        for (int column = 0; column < statement.columnCount(); ++column)
            values << statement.valueAt<std::optional<QString>>(column).value_or("NULL");
        rows << values.join('|');
    }
    return rows;
}

void DatabaseProbe::execute(const std::string &script)
{
    run([&](Connection &db) { db.executeScript(script); });
}

QStringList DatabaseProbe::rows(const std::string &query)
{
    return run([&](Connection &db) { return queryRows(db, query); });
}

int DatabaseProbe::count(const std::string &table)
{
    // COUNT(*) yields one row even for an empty table, so front() has something to read.
    return rows("SELECT COUNT(*) FROM " + table).front().toInt();
}

void DatabaseProbe::failOn(const std::string &verb, const std::string &table)
{
    // A temporary trigger stays out of the database file. Its name is fixed, so stopFailing()
    // comes before another failure is set.
    execute("CREATE TEMP TRIGGER failure BEFORE " + verb + " ON " + table
            + " BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
}

void DatabaseProbe::stopFailing()
{
    execute("DROP TRIGGER failure");
}
