#include "storage/key_index.h"

#include <mutex>
#include <set>

namespace {

struct KnownColumns
{
    std::mutex mutex;
    std::set<std::pair<std::string, std::string>> columns;
};

KnownColumns &knownColumns()
{
    static KnownColumns known;
    return known;
}

} // namespace

KeyIndex::KeyIndex(std::string table, std::string column)
    : m_table(std::move(table)), m_column(std::move(column)), m_keys("keys_" + m_table + '_' + m_column)
{
    auto &known = knownColumns();
    const std::scoped_lock lock(known.mutex);
    known.columns.emplace(m_table, m_column);
}

std::vector<KeyIndex> KeyIndex::all()
{
    auto &known = knownColumns();
    std::set<std::pair<std::string, std::string>> columns;
    {
        const std::scoped_lock lock(known.mutex);
        columns = known.columns;
    }
    std::vector<KeyIndex> indexes;
    indexes.reserve(columns.size());
    for (const auto &[table, column] : columns)
        indexes.emplace_back(table, column);
    return indexes;
}

std::string KeyIndex::equals(Connection &db, const std::string &key) const
{
    return m_table + ".rowid IN (" + rowIds(db, "= " + key) + ')';
}

std::string KeyIndex::isAnyOf(Connection &db, const std::string &list) const
{
    return m_table + ".rowid IN (" + rowIds(db, "IN (SELECT value FROM json_each(" + list + "))") + ')';
}

std::string KeyIndex::rowIds(Connection &db, const std::string &test) const
{
    bringUpToDate(db);
    return "SELECT keyedRow FROM " + m_keys + " WHERE rowKey " + test;
}

void KeyIndex::bringUpToDate(Connection &db) const
{
    // What has been built is noted in SQL too, so that a rollback takes the note away with the keys.
    db.execute("CREATE TEMP TABLE IF NOT EXISTS built_keys (name TEXT PRIMARY KEY, dataVersion INTEGER)");
    const auto name = QString::fromStdString(m_keys);
    const auto dataVersion = db.value<qint64>("PRAGMA data_version");
    if (db.value<qint64>("SELECT dataVersion FROM built_keys WHERE name = ?1", name) == dataVersion)
        return;
    build(db);
    db.execute("INSERT OR REPLACE INTO built_keys VALUES (?1, ?2)", name, dataVersion);
}

void KeyIndex::build(Connection &db) const
{
    const auto script = QString(R"(
        CREATE TEMP TABLE IF NOT EXISTS %1 (rowKey TEXT, keyedRow INTEGER, PRIMARY KEY (rowKey, keyedRow)) WITHOUT ROWID;
        DELETE FROM %1;
        INSERT INTO %1 SELECT %3, rowid FROM %2;

        CREATE TEMP TRIGGER IF NOT EXISTS %1_insert AFTER INSERT ON main.%2 BEGIN
            INSERT INTO %1 VALUES (new.%3, new.rowid);
        END;
        CREATE TEMP TRIGGER IF NOT EXISTS %1_update AFTER UPDATE OF %3 ON main.%2 WHEN new.%3 <> old.%3 BEGIN
            UPDATE %1 SET rowKey = new.%3 WHERE rowKey = old.%3 AND keyedRow = old.rowid;
        END;
        CREATE TEMP TRIGGER IF NOT EXISTS %1_delete AFTER DELETE ON main.%2 BEGIN
            DELETE FROM %1 WHERE rowKey = old.%3 AND keyedRow = old.rowid;
        END;)");
    db.executeScript(script.arg(m_keys.c_str(), m_table.c_str(), m_column.c_str()).toStdString());
}
