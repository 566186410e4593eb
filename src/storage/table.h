// Describes a table once, by its columns, and reads and writes its rows from that description.
#pragma once

#include "storage/connection.h"

#include <span>

// A field of the row, however deep: `{"currency", FIELD(profile.currency.id)}`.
#define FIELD(path) ([](auto &row) -> auto & { return row.path; })

// The column that holds the row's field of the same name.
#define COLUMN(field) {#field, FIELD(field)}

// Pieces of SQL, one after another.
std::string joined(const std::vector<std::string> &parts, const char *separator = ", ");

// A column of a table whose row type has been erased, so that all tables share one compiled implementation.
struct UntypedColumn
{
    const char *name;
    std::function<void(Statement &, int position, const void *row)> bind;
    std::function<void(const Statement &, int column, void *row)> read;
};

template <typename Row>
struct Column : UntypedColumn
{
    // `field` is a member pointer, or a function from a row to a reference into it.
    template <typename Field>
    Column(const char *name, Field field)
        : Column(name, field, [field](Row &row, auto value) { std::invoke(field, row) = std::move(value); })
    {}

    // For a field that is stored in another form: `get` gives the stored value and `set` takes it.
    template <typename Get, typename Set>
    Column(const char *name, Get get, Set set)
        : UntypedColumn{name,
                        [get](Statement &statement, int position, const void *row) {
                            statement.bindAt(position, std::invoke(get, *static_cast<const Row *>(row)));
                        },
                        [set](const Statement &statement, int column, void *row) {
                            using Value = std::remove_cvref_t<std::invoke_result_t<Get, const Row &>>;
                            set(*static_cast<Row *>(row), statement.valueAt<Value>(column));
                        }}
    {}
};

// The columns that tell whether a row is stored already.
struct NaturalKey
{
    std::vector<std::string> columns;
    // Whether every file has a primary key or unique index on just these. Without one, saving a row scans the table.
    bool isIndexed = true;
};

class UntypedTable
{
protected:
    UntypedTable(std::string name, std::vector<UntypedColumn> columns, const NaturalKey &key);

    std::string selectSql(std::string_view clauses) const { return m_select + std::string(clauses); }
    void readRows(Statement &statement, const std::function<void *()> &newRow) const;
    void requireAtMostOne(std::size_t rowCount) const;
    qint64 insertRow(Connection &db, const void *row) const;
    bool updateRow(Connection &db, const void *row) const;
    void updateRowAt(Connection &db, qint64 rowId, const void *row) const;
    void saveRow(Connection &db, const void *row) const;

private:
    int runWithRow(Statement &&statement, const void *row) const;

    std::string m_name;
    std::vector<UntypedColumn> m_columns;
    bool m_isKeyIndexed;
    std::string m_select;
    std::string m_insert;
    std::string m_update;
    std::string m_updateAt;
    std::string m_upsert;
};

// A row is any default-constructible struct, often the domain record itself. Columns that are not listed are left to
// SQLite: `dbId` counts up and is kept by an update, and the others stay NULL.
//
//     const Table<Country> table("POSCountryEntity", {COLUMN(id), COLUMN(title), COLUMN(code)},
//                                {.columns = {"id"}});
template <typename Row>
class Table : UntypedTable
{
public:
    Table(std::string name, std::initializer_list<Column<Row>> columns, const NaturalKey &key = {})
        : UntypedTable(std::move(name), {columns.begin(), columns.end()}, key)
    {}

    // `clauses` is what follows the table's name: "WHERE itemCode = ?1 ORDER BY dbId", or a join.
    template <typename... Values>
    std::vector<Row> select(Connection &db, std::string_view clauses = {}, const Values &...values) const
    {
        return rowsOf(db.prepare(selectSql(clauses)).bind(values...));
    }

    // The query of select(), for a caller that binds its values itself and then calls rowsOf().
    using UntypedTable::selectSql;

    // Throws when several rows match.
    template <typename... Values>
    std::optional<Row> selectOne(Connection &db, std::string_view clauses, const Values &...values) const
    {
        auto rows = select(db, clauses, values...);
        requireAtMostOne(rows.size());
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    // The result of any query that has the listed columns.
    std::vector<Row> rowsOf(Statement &statement) const
    {
        std::vector<Row> rows;
        readRows(statement, [&rows] { return &rows.emplace_back(); });
        return rows;
    }

    // Gives the new row id.
    qint64 insert(Connection &db, const Row &row) const { return insertRow(db, &row); }

    // Overwrites the row with the same natural key. False when there is none.
    bool update(Connection &db, const Row &row) const { return updateRow(db, &row); }

    // Overwrites all listed columns of the row with that row id.
    void updateAt(Connection &db, qint64 rowId, const Row &row) const { updateRowAt(db, rowId, &row); }

    // Updates the row with the same natural key in place, so that nothing cascades, or else inserts.
    void save(Connection &db, const Row &row) const { saveRow(db, &row); }

    void saveAll(Connection &db, std::span<const Row> rows) const
    {
        for (const auto &row : rows)
            save(db, row);
    }
};
