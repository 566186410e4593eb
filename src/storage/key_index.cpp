#include "storage/key_index.h"

#include <limits>
#include <mutex>
#include <set>
#include <tuple>

namespace {

struct KnownColumns
{
    std::mutex mutex;
    // Those that a scan reads sort first.
    std::set<std::tuple<KeyIndex::Use, std::string, std::string>> columns;
};

KnownColumns &knownColumns()
{
    static KnownColumns known;
    return known;
}

// Where the part that has been filled ends once it is all of the table.
constexpr qint64 wholeTable = std::numeric_limits<qint64>::max();
// Filled in a few milliseconds.
constexpr int partForALookUp = 2'000;

} // namespace

KeyIndex::KeyIndex(std::string table, std::string column, Use use)
    : m_table(std::move(table)), m_column(std::move(column)), m_use(use), m_keys("keys_" + m_table + '_' + m_column)
{
    auto &known = knownColumns();
    const std::scoped_lock lock(known.mutex);
    known.columns.emplace(use, m_table, m_column);
}

std::vector<KeyIndex> KeyIndex::all()
{
    auto &known = knownColumns();
    std::set<std::tuple<Use, std::string, std::string>> columns;
    {
        const std::scoped_lock lock(known.mutex);
        columns = known.columns;
    }
    std::vector<KeyIndex> indexes;
    std::set<std::pair<std::string, std::string>> listed;
    for (const auto &[use, table, column] : columns) {
        if (listed.emplace(table, column).second)
            indexes.emplace_back(table, column, use);
    }
    return indexes;
}

bool KeyIndex::followAll(Connection &db)
{
    QStringList known;
    bool isComplete = true;
    for (const KeyIndex &index : all()) {
        index.make(db);
        known << QString::fromStdString(index.m_keys);
        isComplete = isComplete && index.startedUpTo(db) == wholeTable;
    }
    db.execute("DELETE FROM lookups.built_keys WHERE name NOT IN (SELECT value FROM json_each(?1))", known);
    return isComplete;
}

std::string KeyIndex::equals(Connection &db, const std::string &key) const
{
    // A key from a column is looked up once a row, where reading the rows that lack keys would read them as often.
    return m_table + ".rowid IN (" + rowIds(db, "= " + key, key.starts_with('?')) + ')';
}

std::string KeyIndex::isAnyOf(Connection &db, const std::string &list) const
{
    return m_table + ".rowid IN (" + rowIds(db, "IN (SELECT value FROM json_each(" + list + "))") + ')';
}

std::string KeyIndex::storedRows(Connection &db) const
{
    return "SELECT " + m_column + ", rowid FROM main." + m_table + " WHERE " + isAnyOf(db) + " ORDER BY rowid";
}

bool KeyIndex::prepare(Connection &db, int rowCount) const
{
    // Made apart from the filling, so that the look-ups prepared in between are not prepared again.
    const auto upTo = startedUpTo(db);
    if (!upTo) {
        start(db);
        return false;
    }
    if (!check(db))
        return false;
    if (*upTo == wholeTable)
        return true;
    const auto end =
        db.value<qint64>("SELECT rowid FROM main." + m_table + " WHERE rowid > ?1 ORDER BY rowid LIMIT 1 OFFSET ?2",
                         *upTo, rowCount - 1)
            .value_or(wholeTable);
    fill(db, *upTo, end);
    return end == wholeTable;
}

bool KeyIndex::check(Connection &db, const DigestsAhead *ahead) const
{
    return db.check(m_keys, [&]() -> std::optional<bool> {
        // Keys that this session has started again hold only what it has seen of the rows.
        const auto rows = rowsToCheck(db);
        if (!rows)
            return std::nullopt;
        const auto keys = db.value<qint64>("SELECT key_digest(rowKey, keyedRow) FROM lookups." + m_keys);
        return keys == DigestsAhead::digestOf(db, ahead, *rows);
    });
}

std::optional<DigestsAhead::Query> KeyIndex::rowsToCheck(Connection &db) const
{
    const auto upTo = startedUpTo(db);
    if (!upTo)
        return std::nullopt;
    return DigestsAhead::Query{
        .sql = "SELECT key_digest(" + m_column + ", rowid) FROM main." + m_table + " WHERE rowid <= ?1", .upTo = *upTo};
}

bool KeyIndex::isChecked(Connection &db) const
{
    return db.isChecked(m_keys);
}

std::string KeyIndex::rowIds(Connection &db, const std::string &test, bool mayReadRows) const
{
    // Until the keys have been checked, or once they are found to differ, the rows answer. A look-up that comes while
    // the checks run in the background does not wait for them; any other checks the keys it needs first, as one that
    // writes would otherwise read the rows again for each of its pages.
    auto rows = "SELECT rowid FROM main." + m_table + " AS unchecked WHERE unchecked." + m_column + ' ' + test;
    if (!db.isChecked(m_keys)) {
        const bool mayWait = mayReadRows && db.isPreparing() && !db.isWriting();
        if (mayWait || db.doesStoreDiffer() || !check(db))
            return rows;
    }
    const qint64 upTo = filledUpTo(db);
    auto keyed = "SELECT keyedRow FROM lookups." + m_keys + " WHERE rowKey " + test;
    if (upTo == wholeTable)
        return keyed;
    // Waiting for the rest of the keys would take longer than reading the rows that they lack, and the rest is filled
    // in the background anyway. A small part is filled here too, so that the keys are completed also while look-ups
    // follow each other too closely for the background to get a turn. A write, such as a download, fills them all,
    // since it would otherwise read the rows again for each of its pages while holding up the filling.
    if (mayReadRows && db.isPreparing() && !db.isWriting()) {
        if (prepare(db, partForALookUp))
            return keyed;
        return keyed + " UNION ALL SELECT rowid FROM main." + m_table
               + " AS unkeyed WHERE unkeyed.rowid > (SELECT upTo FROM lookups.built_keys WHERE name = '" + m_keys
               + "') AND unkeyed." + m_column + ' ' + test;
    }
    fill(db, upTo, wholeTable);
    return keyed;
}

std::optional<qint64> KeyIndex::startedUpTo(Connection &db) const
{
    // What has been filled is noted in SQL too, so that a rollback takes the note away with the keys.
    db.execute(
        "CREATE TABLE IF NOT EXISTS lookups.built_keys (name TEXT PRIMARY KEY, dataVersion INTEGER, upTo INTEGER)");
    return db.value<qint64>("SELECT upTo FROM lookups.built_keys WHERE name = ?1 AND dataVersion = ?2",
                            QString::fromStdString(m_keys), db.value<qint64>("PRAGMA data_version").value_or(0));
}

qint64 KeyIndex::filledUpTo(Connection &db) const
{
    if (const auto upTo = startedUpTo(db))
        return *upTo;
    start(db);
    return std::numeric_limits<qint64>::min();
}

void KeyIndex::fill(Connection &db, qint64 from, qint64 to) const
{
    // In the order of the keys, which adds to the end of each page instead of splitting pages all over.
    db.execute("INSERT INTO lookups." + m_keys + " SELECT " + m_column + ", rowid FROM main." + m_table
                   + " WHERE rowid > ?1 AND rowid <= ?2 ORDER BY 1, 2",
               from, to);
    db.execute("UPDATE lookups.built_keys SET upTo = ?2 WHERE name = ?1", QString::fromStdString(m_keys), to);
}

void KeyIndex::make(Connection &db) const
{
    // What has been filled is noted in SQL too, so that a rollback takes the note away with the keys.
    db.execute(
        "CREATE TABLE IF NOT EXISTS lookups.built_keys (name TEXT PRIMARY KEY, dataVersion INTEGER, upTo INTEGER)");
    // A row past the part that has been filled gets its key with that part.
    const auto isFilled =
        QString("rowid <= (SELECT upTo FROM lookups.built_keys WHERE name = '%1')").arg(m_keys.c_str());
    const auto script = QString(R"(
        CREATE TABLE IF NOT EXISTS lookups.%1 (rowKey TEXT, keyedRow INTEGER, PRIMARY KEY (rowKey, keyedRow)) WITHOUT ROWID;

        CREATE TEMP TRIGGER IF NOT EXISTS %1_insert AFTER INSERT ON main.%2 WHEN new.%4 BEGIN
            INSERT INTO %1 VALUES (new.%3, new.rowid);
        END;
        CREATE TEMP TRIGGER IF NOT EXISTS %1_update AFTER UPDATE OF %3 ON main.%2
        WHEN old.%4 AND new.%3 IS NOT old.%3 BEGIN
            UPDATE %1 SET rowKey = new.%3 WHERE rowKey IS old.%3 AND keyedRow = old.rowid;
        END;
        CREATE TEMP TRIGGER IF NOT EXISTS %1_delete AFTER DELETE ON main.%2 WHEN old.%4 BEGIN
            DELETE FROM %1 WHERE rowKey IS old.%3 AND keyedRow = old.rowid;
        END;)");
    db.executeScript(script.arg(m_keys.c_str(), m_table.c_str(), m_column.c_str(), isFilled).toStdString());
}

void KeyIndex::start(Connection &db) const
{
    db.noteChecked(m_keys);
    make(db);
    db.execute("DELETE FROM lookups." + m_keys);
    db.execute("INSERT OR REPLACE INTO lookups.built_keys VALUES (?1, ?2, ?3)", QString::fromStdString(m_keys),
               db.value<qint64>("PRAGMA data_version").value_or(0), std::numeric_limits<qint64>::min());
}
