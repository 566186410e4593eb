/*
 * Each look-up hands a lambda to the database's read and returns its task, and the column names
 * and the rows come from the same query, so a row's texts line up with the names.
 */
#include "storage/table_browser.h"

#include "storage/database.h"

namespace {

std::string pageQuery(QString table)
{
    // A table name cannot be a bound parameter, so it goes in as a quoted identifier with inner
    // quotes doubled: a"b becomes "a""b".
    return "SELECT * FROM \"" + table.replace('"', "\"\"").toStdString() + "\" LIMIT ?1 OFFSET ?2";
}

} // namespace

QString TableBrowser::path() const
{
    return m_database.path();
}

Task<std::vector<QString>> TableBrowser::tableNames() const
{
    return m_database.read([](Connection &db) {
        return db.values<QString>("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT IN "
                                  "('sqlite_sequence', 'android_metadata')");
    });
}

Task<std::vector<QString>> TableBrowser::columnNames(const QString &table) const
{
    return m_database.read([table](Connection &db) {
        // Prepared but never stepped, so the limits stay unbound and an empty table still gives
        // its names.
        const auto statement = db.prepare(pageQuery(table));
        std::vector<QString> names;
        names.reserve(statement.columnCount());
        for (int column = 0; column < statement.columnCount(); ++column)
            names.push_back(statement.columnName(column));
        return names;
    });
}

Task<std::vector<QStringList>> TableBrowser::rows(const QString &table, int offset, int count) const
{
    return m_database.read([table, offset, count](Connection &db) {
        auto statement = db.prepare(pageQuery(table));
        // In the order of the query's parameters: LIMIT is ?1, OFFSET is ?2.
        statement.bind(count, offset);
        std::vector<QStringList> rows;
        while (statement.next()) {
            QStringList &row = rows.emplace_back();
            for (int column = 0; column < statement.columnCount(); ++column)
                row << statement.valueAt<std::optional<QString>>(column).value_or("null");
        }
        return rows;
    });
}
