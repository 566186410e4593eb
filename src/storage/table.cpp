#include "storage/table.h"

#include "core/lists.h"

namespace {

std::string parameter(std::size_t position)
{
    return '?' + std::to_string(position);
}

} // namespace

std::string joined(const std::vector<std::string> &parts, const char *separator)
{
    std::string text;
    for (const auto &part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

UntypedTable::UntypedTable(std::string name, std::vector<UntypedColumn> columns, const NaturalKey &key)
    : m_name(std::move(name)), m_columns(std::move(columns)), m_isKeyIndexed(key.isIndexed)
{
    // In every statement ?N is the Nth column, so one way of binding a row serves them all.
    std::vector<std::string> names, selected, parameters, assignments, keyMatches, changes, differences, newValues;
    for (const auto &column : m_columns) {
        const std::string columnName = column.name;
        names.push_back(columnName);
        selected.push_back(joined({m_name, ".", columnName, " AS ", columnName}, ""));
        parameters.push_back(parameter(names.size()));
        assignments.push_back(columnName + " = " + parameters.back());
        // Assigning a key, even its own value, makes SQLite search the tables that refer to it.
        const bool isKey = std::ranges::count(key.columns, columnName) > 0;
        (isKey ? keyMatches : changes).push_back(assignments.back());
        differences.push_back(joined({columnName, " IS NOT ", parameters.back()}, ""));
        if (!isKey)
            newValues.push_back(joined({columnName, " IS NOT excluded.", columnName}, ""));
    }

    // A failed statement fails its whole transaction, which is rolled back. Undoing just the statement would need a
    // journal of its own, where SQLite copies every page that the row and its triggers change, at each row.
    const auto update = "UPDATE OR FAIL " + m_name + " SET ";
    m_select = "SELECT " + joined(selected) + " FROM " + m_name + ' ';
    m_insert = "INSERT OR FAIL INTO " + m_name + " (" + joined(names) + ") VALUES (" + joined(parameters) + ')';
    m_update = update + joined(changes.empty() ? keyMatches : changes) + " WHERE " + joined(keyMatches, " AND ");
    // A row that already holds the values is left as it is: writing it again would cost as much as a new one, and the
    // look-ups would follow it again. A download stores mostly rows like that.
    m_updateAt = update + joined(assignments) + " WHERE rowid = " + parameter(names.size() + 1) + " AND ("
                 + joined(differences, " OR ") + ')';
    m_upsert =
        m_insert + " ON CONFLICT (" + joined(key.columns) + ") DO "
        + (changes.empty() ? "NOTHING" : "UPDATE SET " + joined(changes) + " WHERE " + joined(newValues, " OR "));
}

void UntypedTable::readRows(Statement &statement, const std::function<void *()> &newRow) const
{
    const auto indexes = mapL(m_columns, [&](const auto &column) { return statement.columnIndex(column.name); });
    while (statement.next()) {
        void *row = newRow();
        for (std::size_t i = 0; i < m_columns.size(); ++i)
            m_columns[i].read(statement, indexes[i], row);
    }
}

void UntypedTable::requireAtMostOne(std::size_t rowCount) const
{
    if (rowCount > 1)
        throw DatabaseError("Expected one row of " + m_name + " but found " + std::to_string(rowCount));
}

qint64 UntypedTable::insertRow(Connection &db, const void *row) const
{
    runWithRow(db.prepare(m_insert), row);
    return db.lastInsertedRowId();
}

bool UntypedTable::updateRow(Connection &db, const void *row) const
{
    return runWithRow(db.prepare(m_update), row) > 0;
}

void UntypedTable::updateRowAt(Connection &db, qint64 rowId, const void *row) const
{
    auto statement = db.prepare(m_updateAt);
    statement.bindAt(int(m_columns.size()) + 1, rowId);
    runWithRow(std::move(statement), row);
}

void UntypedTable::saveRow(Connection &db, const void *row) const
{
    if (m_isKeyIndexed)
        runWithRow(db.prepare(m_upsert), row);
    else if (!updateRow(db, row))
        insertRow(db, row);
}

int UntypedTable::runWithRow(Statement &&statement, const void *row) const
{
    int position = 0;
    for (const auto &column : m_columns)
        column.bind(statement, ++position, row);
    return statement.run();
}
