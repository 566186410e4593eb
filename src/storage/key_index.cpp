#include "storage/key_index.h"

#include <QFile>
#include <QScopeGuard>
#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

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

// The name under which the file of keys beside the database's is attached.
const std::string keptKeys = "kept_keys";

bool areKept(Connection &db)
{
    return db.value<int>("SELECT 1 FROM pragma_database_list WHERE name = ?1", QString::fromStdString(keptKeys))
        .has_value();
}

std::string storeOf(Connection &db)
{
    return areKept(db) ? keptKeys : "temp";
}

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

void KeyIndex::keepBeside(Connection &db, const QString &databasePath)
{
    // Another connection that holds them is not waited for.
    const auto busyTimeout = db.value<int>("PRAGMA busy_timeout").value_or(0);
    db.executeScript("PRAGMA busy_timeout = 0");
    const auto restored =
        qScopeGuard([&] { db.executeScript("PRAGMA busy_timeout = " + std::to_string(busyTimeout)); });
    const auto path = keptBeside(databasePath);
    for (const bool isFirstTry : {true, false}) {
        try {
            db.execute("ATTACH ?1 AS " + keptKeys, path);
            // Those of a commit that a crash takes away are found to differ. Pages of a million items' keys are kept
            // as those of TEMP tables are.
            db.executeScript(QString("PRAGMA %1.locking_mode = EXCLUSIVE; PRAGMA %1.journal_mode = WAL;"
                                     "PRAGMA %1.synchronous = NORMAL; PRAGMA %1.cache_size = -65536")
                                 .arg(keptKeys.c_str())
                                 .toStdString());
            // Each connection counts its own versions of the file, so none that was noted before is one of this
            // one's.
            db.transaction(Connection::Access::Read, [&] {
                db.execute("CREATE TABLE IF NOT EXISTS " + keptKeys
                           + ".built_keys (name TEXT PRIMARY KEY, dataVersion INTEGER, upTo INTEGER)");
                db.execute("UPDATE " + keptKeys + ".built_keys SET dataVersion = NULL");
            });
            return;
        } catch (const std::exception &error) {
            if (areKept(db))
                db.executeScript("DETACH " + keptKeys);
            // Held by another connection, the keys stay TEMP. A file that is not one of keys is made anew.
            const auto *failure = dynamic_cast<const SQLite::Exception *>(&error);
            const bool isHeld =
                !failure || failure->getErrorCode() == SQLITE_BUSY || failure->getErrorCode() == SQLITE_LOCKED;
            if (!isFirstTry || isHeld)
                return;
            for (const char *suffix : {"", "-wal", "-shm"})
                QFile::remove(path + suffix);
        }
    }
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

void KeyIndex::make(Connection &db) const
{
    // A row past the part that has been filled gets its key with that part.
    const auto isFilled = QString("rowid <= (SELECT upTo FROM built_keys WHERE name = '%1')").arg(m_keys.c_str());
    const auto script = QString(R"(
        CREATE TABLE IF NOT EXISTS %5.%1 (rowKey TEXT, keyedRow INTEGER, PRIMARY KEY (rowKey, keyedRow)) WITHOUT ROWID;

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
    const auto store = storeOf(db);
    db.executeScript(
        script.arg(m_keys.c_str(), m_table.c_str(), m_column.c_str(), isFilled, store.c_str()).toStdString());
}

bool KeyIndex::prepare(Connection &db, int rowCount) const
{
    // Made apart from the filling, so that the look-ups prepared in between are not prepared again.
    const auto upTo = startedUpTo(db);
    if (!upTo) {
        start(db);
        return false;
    }
    if (*upTo == wholeTable)
        return true;
    const auto end =
        db.value<qint64>("SELECT rowid FROM main." + m_table + " WHERE rowid > ?1 ORDER BY rowid LIMIT 1 OFFSET ?2",
                         *upTo, rowCount - 1)
            .value_or(wholeTable);
    fill(db, *upTo, end);
    return end == wholeTable;
}

std::string KeyIndex::rowIds(Connection &db, const std::string &test, bool mayReadRows) const
{
    const auto upTo = startedUpTo(db);
    auto keyed = "SELECT keyedRow FROM " + m_keys + " WHERE rowKey " + test;
    if (upTo == wholeTable)
        return keyed;
    // Waiting for the rest of the keys would take longer than reading the rows that they lack, and the rest is filled
    // in the background anyway. A small part is filled here too, so that the keys are completed also while look-ups
    // follow each other too closely for the background to get a turn. A write, such as a download, fills them all,
    // since it would otherwise read the rows again for each of its pages while holding up the filling. So does a key
    // from a column, looked up once a row.
    if (mayReadRows && db.isPreparing() && !db.isWriting()) {
        // Checking the keys of an earlier session takes longer than reading all the rows once.
        if (!upTo && earlierUpTo(db))
            return "SELECT rowid FROM main." + m_table + " AS unkeyed WHERE unkeyed." + m_column + ' ' + test;
        if (!upTo)
            start(db);
        if (prepare(db, partForALookUp))
            return keyed;
        return keyed + " UNION ALL SELECT rowid FROM main." + m_table
               + " AS unkeyed WHERE unkeyed.rowid > (SELECT upTo FROM temp.built_keys WHERE name = '" + m_keys
               + "') AND unkeyed." + m_column + ' ' + test;
    }
    fill(db, upTo ? *upTo : filledUpTo(db), wholeTable);
    return keyed;
}

std::optional<qint64> KeyIndex::startedUpTo(Connection &db) const
{
    // What has been filled is noted in SQL too, so that a rollback takes the note away with the keys.
    db.execute("CREATE TABLE IF NOT EXISTS " + storeOf(db)
               + ".built_keys (name TEXT PRIMARY KEY, dataVersion INTEGER, upTo INTEGER)");
    return db.value<qint64>("SELECT upTo FROM built_keys WHERE name = ?1 AND dataVersion = ?2",
                            QString::fromStdString(m_keys), db.value<qint64>("PRAGMA data_version").value_or(0));
}

qint64 KeyIndex::filledUpTo(Connection &db) const
{
    if (const auto upTo = startedUpTo(db))
        return *upTo;
    start(db);
    return *startedUpTo(db);
}

std::optional<qint64> KeyIndex::earlierUpTo(Connection &db) const
{
    return db.value<qint64>("SELECT upTo FROM built_keys WHERE name = ?1 AND dataVersion IS NULL",
                            QString::fromStdString(m_keys));
}

void KeyIndex::fill(Connection &db, qint64 from, qint64 to) const
{
    // In the order of the keys, which adds to the end of each page instead of splitting pages all over.
    db.execute("INSERT INTO " + m_keys + " SELECT " + m_column + ", rowid FROM main." + m_table
                   + " WHERE rowid > ?1 AND rowid <= ?2 ORDER BY 1, 2",
               from, to);
    db.execute("UPDATE built_keys SET upTo = ?2 WHERE name = ?1", QString::fromStdString(m_keys), to);
}

void KeyIndex::start(Connection &db) const
{
    make(db);
    if (earlierUpTo(db)) {
        checkEarlier(db);
        if (startedUpTo(db))
            return;
    }
    restart(db);
}

void KeyIndex::restart(Connection &db) const
{
    db.execute("DELETE FROM " + m_keys);
    db.execute("INSERT OR REPLACE INTO built_keys VALUES (?1, ?2, ?3)", QString::fromStdString(m_keys),
               db.value<qint64>("PRAGMA data_version").value_or(0), std::numeric_limits<qint64>::min());
}

void KeyIndex::checkEarlier(Connection &db) const
{
    std::vector<std::pair<KeyIndex, qint64>> earlier;
    // Not those that are needed later, so that the first scan waits for none of them.
    for (KeyIndex &index : all()) {
        if (index.m_table != m_table || index.m_use > m_use)
            continue;
        if (const auto upTo = index.earlierUpTo(db)) {
            index.make(db);
            earlier.emplace_back(std::move(index), *upTo);
        }
    }
    // The digest of each column's rows as far as its keys reached, beside their number.
    QStringList digests;
    for (std::size_t at = 0; at < earlier.size(); ++at) {
        digests << QString("COUNT(*) FILTER (WHERE rowid <= ?%1) || ' ' || "
                           "IFNULL(digest(%2, rowid) FILTER (WHERE rowid <= ?%1), 0)")
                       .arg(at + 1)
                       .arg(earlier[at].first.m_column.c_str());
    }
    auto rows = db.prepare("SELECT " + digests.join(", ").toStdString() + " FROM main." + m_table);
    for (std::size_t at = 0; at < earlier.size(); ++at)
        rows.bindAt(int(at) + 1, earlier[at].second);
    rows.next();
    for (std::size_t at = 0; at < earlier.size(); ++at) {
        const KeyIndex &index = earlier[at].first;
        std::optional<QString> keys;
        try {
            keys =
                db.value<QString>("SELECT COUNT(*) || ' ' || IFNULL(digest(rowKey, keyedRow), 0) FROM " + index.m_keys);
        } catch (const SQLite::Exception &) {
            // Keys that cannot be read are filled anew, where the rows can be.
            if (db.wasInterrupted())
                throw;
        }
        if (keys && keys == rows.valueAt<QString>(int(at))) {
            db.execute("UPDATE built_keys SET dataVersion = ?2 WHERE name = ?1", QString::fromStdString(index.m_keys),
                       db.value<qint64>("PRAGMA data_version").value_or(0));
        } else {
            index.restart(db);
        }
    }
}
