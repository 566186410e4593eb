#include "storage/text_index.h"

#include "storage/conditions.h"
#include "storage/connection.h"
#include "storage/table.h"

#include <algorithm>
#include <limits>
#include <span>

namespace {

constexpr int runLength = 3;
// Where the part that has been filled in ends once it is all of the table.
constexpr qint64 wholeTable = std::numeric_limits<qint64>::max();

// Each run of three characters, as a string of the index's query language.
std::optional<QString> runsOf(const QString &text)
{
    if (text.contains('%') || text.contains('_'))
        return std::nullopt;
    const std::u32string characters = text.toStdU32String();
    if (characters.size() < runLength)
        return std::nullopt;
    QStringList runs;
    const auto addRunAt = [&](std::size_t first) {
        const QString run = QString::fromStdU32String(characters.substr(first, runLength));
        runs << '"' + QString(run).replace('"', "\"\"") + '"';
    };
    // Every other run, and the last, still cover every character, and take half the time to look up.
    for (std::size_t first = 0; first + runLength <= characters.size(); first += 2)
        addRunAt(first);
    addRunAt(characters.size() - runLength);
    runs.removeDuplicates();
    return runs.join(" AND ");
}

std::string rowsMatching(const std::string &index, const std::string &query)
{
    return "SELECT rowid FROM temp." + index + " WHERE " + index + " MATCH " + query;
}

} // namespace

TextIndex::TextIndex(std::string table, std::vector<std::string> columns)
    : m_table(std::move(table)), m_columns(std::move(columns)), m_name("texts_" + m_table)
{}

bool TextIndex::covers(const std::string &column) const
{
    return std::ranges::find(m_columns, column) != m_columns.end();
}

bool TextIndex::prepare(Connection &db, int rowCount) const
{
    // What has been done is noted in SQL too, so that a rollback takes the note away with the texts.
    db.execute("CREATE TEMP TABLE IF NOT EXISTS built_texts "
               "(name TEXT PRIMARY KEY, dataVersion INTEGER, upTo INTEGER, isPacked INTEGER)");
    const auto name = QString::fromStdString(m_name);
    const auto dataVersion = db.value<qint64>("PRAGMA data_version").value_or(0);
    if (db.value<qint64>("SELECT dataVersion FROM built_texts WHERE name = ?1", name) != dataVersion)
        start(db, dataVersion);
    const auto upTo = db.value<qint64>("SELECT upTo FROM built_texts WHERE name = ?1", name).value();
    if (upTo != wholeTable) {
        const auto end =
            db.value<qint64>("SELECT rowid FROM main." + m_table + " WHERE rowid > ?1 ORDER BY rowid LIMIT 1 OFFSET ?2",
                             upTo, rowCount - 1)
                .value_or(wholeTable);
        const auto from = " FROM main." + m_table + " WHERE rowid > ?1 AND rowid <= ?2";
        for (const auto &column : m_columns)
            db.execute(QString("INSERT INTO temp.%1 (rowid, %2) SELECT rowid, %2%3")
                           .arg(nameOf(column).c_str(), column.c_str(), from.c_str())
                           .toStdString(),
                       upTo, end);
        db.execute("UPDATE built_texts SET upTo = ?2 WHERE name = ?1", name, end);
        return false;
    }
    if (db.value<qint64>("SELECT isPacked FROM built_texts WHERE name = ?1", name) == 1)
        return true;

    // A few pages at a time, into one piece a column, which is read far quicker than the many of a filling.
    const auto changes = [&] { return db.value<qint64>("SELECT total_changes()").value_or(0); };
    bool hasMerged = false;
    for (const auto &column : m_columns) {
        const qint64 before = changes();
        db.execute("INSERT INTO temp." + nameOf(column) + " (" + nameOf(column) + ", rank) VALUES ('merge', -200)");
        // The command counts as one change, and what it merges as more.
        hasMerged = hasMerged || changes() - before >= 2;
    }
    if (hasMerged)
        return false;
    db.execute("UPDATE built_texts SET isPacked = 1 WHERE name = ?1", name);
    return true;
}

std::optional<std::string> TextIndex::narrowing(Connection &db, Conditions &conditions, const std::vector<Test> &tests,
                                                bool needsAll) const
{
    if (tests.empty() || !isComplete(db))
        return std::nullopt;
    std::vector<std::string> found;
    for (const auto &[column, text] : tests) {
        const auto runs = runsOf(text);
        if (!covers(column) || !runs)
            return std::nullopt;
        found.push_back(rowsMatching(nameOf(column), conditions.parameter(*runs)));
    }
    return m_table + ".rowid IN (" + joined(found, needsAll ? " INTERSECT " : " UNION ") + ')';
}

std::optional<std::vector<qint64>> TextIndex::rowsUpTo(Connection &db, const std::vector<Test> &tests, bool needsAll,
                                                       int limit) const
{
    if (tests.empty() || !isComplete(db))
        return std::nullopt;
    std::vector<std::vector<qint64>> found;
    for (const auto &[column, text] : tests) {
        const auto runs = runsOf(text);
        if (!covers(column) || !runs)
            return std::nullopt;
        found.push_back(
            db.values<qint64>(rowsMatching(nameOf(column), "?1") + " ORDER BY rowid LIMIT ?2", *runs, limit + 1));
    }
    std::vector<qint64> rows = found.front();
    for (const auto &more : std::span(found).subspan(1)) {
        std::vector<qint64> combined;
        if (needsAll)
            std::ranges::set_intersection(rows, more, std::back_inserter(combined));
        else
            std::ranges::set_union(rows, more, std::back_inserter(combined));
        rows = std::move(combined);
    }
    // Where one list was cut short, the others do not tell what it left out.
    const bool isCut = std::ranges::any_of(found, [&](const auto &list) { return std::ssize(list) > limit; });
    if (isCut || std::ssize(rows) > limit)
        return std::nullopt;
    return rows;
}

qint64 TextIndex::size(Connection &db) const
{
    if (!isComplete(db))
        return 0;
    qint64 size = 0;
    for (const auto &column : m_columns)
        size += db.value<qint64>("SELECT SUM(length(block)) FROM temp." + nameOf(column) + "_data").value_or(0);
    return size;
}

bool TextIndex::isComplete(Connection &db) const
{
    if (!db.value<qint64>("SELECT 1 FROM temp.sqlite_master WHERE name = 'built_texts'"))
        return false;
    const auto built = db.value<qint64>("SELECT dataVersion FROM built_texts WHERE name = ?1 AND upTo = ?2",
                                        QString::fromStdString(m_name), wholeTable);
    return built && built == db.value<qint64>("PRAGMA data_version");
}

void TextIndex::start(Connection &db, qint64 dataVersion) const
{
    // Rows past the part that has been filled in come in with their part.
    const auto isFilled = QString("rowid <= (SELECT upTo FROM built_texts WHERE name = '%1')").arg(m_name.c_str());
    QString script;
    for (const auto &column : m_columns) {
        // Only the column changes, or the download that stores every item again would index them all again.
        script += QString(R"(
            CREATE VIRTUAL TABLE IF NOT EXISTS temp.%1 USING fts5(%3, content='', tokenize='trigram', detail='none');
            INSERT INTO temp.%1 (%1) VALUES ('delete-all');

            CREATE TEMP TRIGGER IF NOT EXISTS %1_insert AFTER INSERT ON main.%2 WHEN new.%4 BEGIN
                INSERT INTO %1 (rowid, %3) VALUES (new.rowid, new.%3);
            END;
            CREATE TEMP TRIGGER IF NOT EXISTS %1_update AFTER UPDATE OF %3 ON main.%2
            WHEN old.%4 AND old.%3 IS NOT new.%3 BEGIN
                INSERT INTO %1 (%1, rowid, %3) VALUES ('delete', old.rowid, old.%3);
                INSERT INTO %1 (rowid, %3) VALUES (new.rowid, new.%3);
            END;
            CREATE TEMP TRIGGER IF NOT EXISTS %1_delete AFTER DELETE ON main.%2 WHEN old.%4 BEGIN
                INSERT INTO %1 (%1, rowid, %3) VALUES ('delete', old.rowid, old.%3);
            END;)")
                      .arg(nameOf(column).c_str(), m_table.c_str(), column.c_str(), isFilled);
    }
    db.executeScript(script.toStdString());
    db.execute("INSERT OR REPLACE INTO built_texts VALUES (?1, ?2, ?3, 0)", QString::fromStdString(m_name), dataVersion,
               std::numeric_limits<qint64>::min());
}
