/*
 * Takes a database file one version up at each call. migrateFrom() chooses by the start version:
 * three versions add a column that may be there already, one rebuilds the customer table, and the
 * rest run their section of migrations.sql. The two special ways first ask columnsOf() what the
 * file really holds. The code here leaves the stored version alone, so the caller has to run the
 * steps in order and record the result.
 */
#include "storage/schema/migrations.h"

#include "core/logging.h"
#include "storage/connection.h"
#include "storage/schema/sql_script.h"

namespace {

// A table that does not exist gives an empty list here, not an error.
QStringList columnsOf(Connection &db, const QString &table)
{
    const auto names = db.values<QString>("SELECT name FROM pragma_table_info(?1)", table);
    return {names.begin(), names.end()};
}

// For the columns that some files of the start version have already.
void addMissingColumn(Connection &db, int start, const QString &table, const QString &column, const QString &type)
{
    if (columnsOf(db, table).contains(column)) {
        makeLogger(QString("Migration %1-%2").arg(start).arg(start + 1))
            .error("Ignoring duplicate " + column + " column to " + table);
    } else {
        // SQLite adds a NOT NULL column only with a default that is not NULL, hence the '' and
        // 'NA' that migrateFrom() passes.
        db.executeScript(("ALTER TABLE " + table + " ADD COLUMN " + column + ' ' + type).toStdString());
    }
}

// The order of the old columns depends on the version that made the file, so they are copied by name.
void rebuildCustomers(Connection &db)
{
    db.executeScript(R"(
        DROP TABLE IF EXISTS POSCustomerEntity2;
        CREATE TABLE POSCustomerEntity2 (id TEXT NOT NULL, title TEXT NOT NULL, disabled INTEGER NOT NULL,
            primaryPhone TEXT, primaryEmail TEXT, profilePicturePath TEXT, customerGroupId TEXT, customerTypeId TEXT,
            territoryId TEXT, nationalId TEXT, totalUnpaid REAL NOT NULL, creditLimit REAL NOT NULL, notes TEXT,
            cardNumber TEXT, totalUnpaidAmountOffline TEXT, dbId INTEGER PRIMARY KEY AUTOINCREMENT,
            lastUpdateLocal TEXT, lastUpdateServer TEXT))");

    const auto oldColumns = columnsOf(db, "POSCustomerEntity");
    QStringList values;
    // The INSERT below names no columns, so the values must follow the order of the new table. An
    // old table without notes and creditLimit gives NULL for the one and IFNULL(NULL, 0) for the
    // other.
    for (const auto &column : columnsOf(db, "POSCustomerEntity2")) {
        const bool isAmount = column == "totalUnpaid" || column == "creditLimit";
        const QString value = oldColumns.contains(column) ? column : "NULL";
        values << (isAmount ? "IFNULL(" + value + ", 0)" : value);
    }
    // The index is made last because its name must be unique in the file, and an old index of that
    // name goes only with its table. Two customers with the same id make this step fail.
    db.executeScript("INSERT INTO POSCustomerEntity2 SELECT " + values.join(", ").toStdString() + R"(
        FROM POSCustomerEntity;
        DROP TABLE POSCustomerEntity;
        ALTER TABLE POSCustomerEntity2 RENAME TO POSCustomerEntity;
        CREATE UNIQUE INDEX index_POSCustomerEntity_id ON POSCustomerEntity (id))");
}

std::string scriptedStep(int start)
{
    const std::string heading = "\n-- Step ";
    const auto script = readSqlScript("migrations.sql");
    // The " to " ends the number: without it, step 5 would also match the heading of step 50.
    const auto begin = script.find(heading + std::to_string(start) + " to ");
    if (begin == std::string::npos)
        throw DatabaseError("There is no upgrade from version " + std::to_string(start));
    // For the last section the second search gives npos, and substr() then stops at the end of the
    // script.
    return script.substr(begin, script.find(heading, begin + 1) - begin);
}

} // namespace

void migrateFrom(Connection &db, int start)
{
    switch (start) {
    case 8:
        return addMissingColumn(db, start, "CustomerAddressEntity", "addressId", "TEXT NOT NULL DEFAULT ''");
    case 21:
        return rebuildCustomers(db);
    case 27:
        return addMissingColumn(db, start, "POSItemBatchEntity", "warehouse", "TEXT NOT NULL DEFAULT 'NA'");
    case 55:
        return addMissingColumn(db, start, "POSProfileSettingsEntity", "defaultTransactionType", "TEXT");
    default:
        return db.executeScript(scriptedStep(start));
    }
}
