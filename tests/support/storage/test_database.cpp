#include "support/storage/test_database.h"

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
    return rows("SELECT COUNT(*) FROM " + table).front().toInt();
}

void DatabaseProbe::failOn(const std::string &verb, const std::string &table)
{
    execute("CREATE TEMP TRIGGER failure BEFORE " + verb + " ON " + table
            + " BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
}

void DatabaseProbe::stopFailing()
{
    execute("DROP TRIGGER failure");
}
