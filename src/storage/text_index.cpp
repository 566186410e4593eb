#include "storage/text_index.h"

#include "core/lists.h"

#include "storage/conditions.h"
#include "storage/connection.h"
#include "storage/row_digest.h"
#include "storage/table.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>
#include <numeric>
#include <span>

namespace {

constexpr int runLength = 3;

// Rows added or changed since they were indexed that a look-up brings into the index itself before it uses it, in a
// few milliseconds. More, as after a download, are brought in by the work in the background, a part at a time, and
// until then the index is not used.
constexpr int changesForALookUp = 1'000;

// At most this many runs are looked up: the rarest, which let few rows through, and each one more costs as much.
constexpr int runsLookedUp = 4;

// What the index holds of a column: its text and, as characters that texts do not hold, two marks, so that each of its
// characters, and each two of them, begin a run, and a text too short to be a run is found by the runs that begin with
// it. The same for what is taken out of the index as for what goes in.
QString indexedText(const std::string &column)
{
    return QString::fromStdString(column) + " || char(1, 1)";
}

// The highest character, after which no run that begins with a text goes on.
constexpr char32_t lastCharacter = 0x10FFFF;

bool hasWildcard(const QString &text)
{
    return text.contains('%') || text.contains('_');
}

// Each run of three characters, in the order of the text, unless it is too short or holds a wildcard of LIKE.
std::optional<QStringList> runsOf(const QString &text)
{
    if (hasWildcard(text))
        return std::nullopt;
    const std::u32string characters = text.toStdU32String();
    if (characters.size() < runLength)
        return std::nullopt;
    QStringList runs;
    for (std::size_t first = 0; first + runLength <= characters.size(); ++first)
        runs << QString::fromStdU32String(characters.substr(first, runLength));
    return runs;
}

// As strings of the index's query language.
QStringList quoted(const QStringList &runs)
{
    return mapTexts(runs, [](QString run) { return '"' + run.replace('"', "\"\"") + '"'; });
}

QString allOf(const QStringList &runs)
{
    return quoted(runs).join(" AND ");
}

// Whether the text is of one or two characters, each of them one that the index keeps as it is: the index folds
// capitals, as a search has already done to its text, and a few small letters too, such as the micro sign, so that the
// runs that begin with a text that holds one would not be found in the order of the index.
bool isStartOfRuns(const QString &text)
{
    const std::u32string characters = text.toStdU32String();
    return !characters.empty() && characters.size() < runLength && !hasWildcard(text)
           && std::ranges::all_of(
               characters,
               [](char32_t character) {
                   return QChar::toLower(character) == character && QChar::toCaseFolded(character) == character;
               });
}

std::string rowsMatching(const std::string &index, const std::string &query)
{
    return "SELECT rowid FROM lookups." + index + " WHERE " + index + " MATCH " + query;
}

// In the same order of characters as the index keeps its runs in.
QString afterEveryRunBeginning(const QString &text)
{
    return text + QString::fromUcs4(&lastCharacter, 1);
}

// What has been done is noted in SQL too, so that a rollback takes the note away with the texts. Each index notes the
// columns it holds, and a fingerprint of the rows as it holds them, against which the rows are checked.
constexpr auto builtTexts =
    "CREATE TABLE IF NOT EXISTS lookups.built_texts (name TEXT PRIMARY KEY, dataVersion INTEGER, "
    "upTo INTEGER, isPacked INTEGER, rowCount INTEGER, columns TEXT, digest INTEGER);";

struct KnownIndexes
{
    std::mutex mutex;
    std::map<std::string, std::vector<std::string>> columns;
};

// Every index that an object has been made for, so that one kept from the last session follows the rows again.
KnownIndexes &knownIndexes()
{
    static KnownIndexes known;
    return known;
}

} // namespace

TextIndex::TextIndex(std::string table, std::vector<std::string> columns)
    : m_table(std::move(table)), m_columns(std::move(columns)), m_name("texts_" + m_table)
{
    auto &known = knownIndexes();
    const std::scoped_lock lock(known.mutex);
    known.columns.emplace(m_table, m_columns);
}

bool TextIndex::followAll(Connection &db)
{
    std::map<std::string, std::vector<std::string>> indexes;
    {
        auto &known = knownIndexes();
        const std::scoped_lock lock(known.mutex);
        indexes = known.columns;
    }
    bool isComplete = true;
    for (const auto &[table, columns] : indexes)
        isComplete = TextIndex(table, columns).follow(db) && isComplete;
    return isComplete;
}

bool TextIndex::covers(const std::string &column) const
{
    return std::ranges::find(m_columns, column) != m_columns.end();
}

bool TextIndex::prepare(Connection &db, int rowCount) const
{
    db.executeScript(builtTexts);
    const auto name = QString::fromStdString(m_name);
    const auto dataVersion = db.value<qint64>("PRAGMA data_version").value_or(0);
    // Made apart from the filling, so that the look-ups prepared in between are not prepared again.
    if (db.value<qint64>("SELECT dataVersion FROM lookups.built_texts WHERE name = ?1", name) != dataVersion) {
        start(db, dataVersion);
        return false;
    }
    // The checks come first, each a part of its own, but only in the order of the look-ups' other work.
    if (!isChecked(db))
        return false;
    if (fill(db, filledUpTo(db).value(), rowCount))
        return false;
    for (const auto &column : m_columns)
        mergeAsItGrows(db, column, true);
    if (!applyChanges(db, rowCount))
        return false;
    // A few pages at a time, into one piece a column, which is read far quicker than the many of a filling. So are
    // the pieces that the rows changed since then have added, such as those of a download that stored them again.
    const auto changes = [&] { return db.value<qint64>("SELECT total_changes()").value_or(0); };
    bool hasMerged = false;
    for (const auto &column : m_columns) {
        const qint64 before = changes();
        db.execute("INSERT INTO lookups." + nameOf(column) + " (" + nameOf(column) + ", rank) VALUES ('merge', -50)");
        // The command counts as one change, and what it merges as more.
        hasMerged = hasMerged || changes() - before >= 2;
    }
    if (hasMerged) {
        // The runs are counted again once it is one piece.
        db.execute("UPDATE lookups.built_texts SET isPacked = 0 WHERE name = ?1", name);
        return false;
    }
    if (db.value<qint64>("SELECT isPacked FROM lookups.built_texts WHERE name = ?1", name) == 1)
        return true;
    // How many rows hold each run, so that a search looks up the rarest of its runs. Rows that come later are left
    // out, which changes which runs are looked up but not what is found.
    for (const auto &column : m_columns) {
        db.execute("DELETE FROM lookups." + nameOf(column) + "_counts");
        db.execute(QString("INSERT INTO lookups.%1_counts SELECT term, doc FROM temp.%1_vocab")
                       .arg(nameOf(column).c_str())
                       .toStdString());
    }
    db.execute("UPDATE lookups.built_texts SET isPacked = 1, rowCount = (SELECT COUNT(*) FROM main." + m_table
                   + ") WHERE name = ?1",
               name);
    return true;
}

std::optional<std::string> TextIndex::narrowing(Connection &db, Conditions &conditions, const std::vector<Test> &tests,
                                                bool needsAll) const
{
    if (tests.empty() || !mayAnswer(db) || !isReady(db))
        return std::nullopt;
    std::vector<std::string> found;
    for (const auto &[column, text] : tests) {
        const auto query = queryFor(db, column, text);
        if (!query)
            return std::nullopt;
        found.push_back(query->isEmpty() ? "SELECT NULL WHERE 0"
                                         : rowsMatching(nameOf(column), conditions.parameter(*query)));
    }
    return m_table + ".rowid IN (" + joined(found, needsAll ? " INTERSECT " : " UNION ") + ')';
}

std::optional<std::vector<qint64>> TextIndex::rowsUpTo(Connection &db, const std::vector<Test> &tests, bool needsAll,
                                                       int limit) const
{
    if (tests.empty() || !mayAnswer(db) || !isReady(db))
        return std::nullopt;
    std::vector<std::vector<qint64>> found;
    for (const auto &[column, text] : tests) {
        const auto query = queryFor(db, column, text, limit);
        if (!query)
            return std::nullopt;
        found.push_back(query->isEmpty()
                            ? std::vector<qint64>()
                            : db.values<qint64>(rowsMatching(nameOf(column), "?1") + " ORDER BY rowid LIMIT ?2", *query,
                                                limit + 1));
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
        size += db.value<qint64>("SELECT SUM(length(block)) FROM lookups." + nameOf(column) + "_data").value_or(0);
    return size;
}

std::optional<QString> TextIndex::queryFor(Connection &db, const std::string &column, const QString &text,
                                           std::optional<qint64> mostRows) const
{
    if (!covers(column))
        return std::nullopt;
    // A row that the text is in holds each of the pieces between its wildcards, whatever the wildcards stand for.
    if (hasWildcard(text)) {
        QStringList queries;
        for (const QString &piece : text.split(QRegularExpression("[%_]"), Qt::SkipEmptyParts)) {
            const auto query = queryFor(db, column, piece, mostRows);
            if (query && query->isEmpty())
                return query;
            if (query)
                queries << '(' + *query + ')';
        }
        if (queries.isEmpty())
            return std::nullopt;
        return queries.join(" AND ");
    }
    const auto name = QString::fromStdString(m_name);
    const auto rowCount =
        db.value<qint64>("SELECT rowCount FROM lookups.built_texts WHERE name = ?1 AND isPacked = 1", name);
    // Until the runs have been counted, reading those that begin with a common letter may take longer than reading
    // every row.
    if (isStartOfRuns(text)) {
        if (!rowCount)
            return std::nullopt;
        return anyRunBeginning(db, column, text, std::min(mostRows.value_or(*rowCount), *rowCount / 2));
    }
    const auto runs = runsOf(text);
    if (!runs)
        return std::nullopt;
    if (!rowCount) {
        // Every other run, and the last, still cover every character, and take half the time to look up.
        QStringList covering;
        for (qsizetype first = 0; first < runs->size(); first += 2)
            covering << runs->at(first);
        covering << runs->back();
        covering.removeDuplicates();
        return allOf(covering);
    }

    // The rarest runs, whose rows are the fewest together when they tell most apart: first one from each word, then
    // others that do not overlap, then any. One that half of the rows hold costs more to look up than it leaves out.
    // A run that the index did not hold when it was packed is rarer still.
    const auto counts = db.values<qint64>("SELECT IFNULL((SELECT rowCount FROM lookups." + nameOf(column)
                                              + "_counts WHERE run = value), 0) FROM json_each(?1) ORDER BY key",
                                          *runs);
    std::vector<qsizetype> byRarity(runs->size());
    std::iota(byRarity.begin(), byRarity.end(), 0);
    std::ranges::stable_sort(byRarity, {}, [&](qsizetype at) { return counts[at]; });
    const auto wordOf = [&](qsizetype at) { return text.left(at + 1).count(' '); };
    std::vector<qsizetype> chosen;
    const auto choose = [&](bool isOnePerWord, bool isApart) {
        for (const qsizetype at : byRarity) {
            if (std::ssize(chosen) == runsLookedUp || counts[at] >= *rowCount / 2)
                return;
            const auto isSame = [&](qsizetype other) { return runs->at(other) == runs->at(at); };
            const auto overlaps = [&](qsizetype other) { return std::abs(other - at) < runLength; };
            const auto isOfWord = [&](qsizetype other) { return wordOf(other) == wordOf(at); };
            if (std::ranges::any_of(chosen, isSame) || (isApart && std::ranges::any_of(chosen, overlaps))
                || (isOnePerWord && std::ranges::any_of(chosen, isOfWord)))
                continue;
            chosen.push_back(at);
        }
    };
    choose(true, true);
    choose(false, true);
    choose(false, false);
    if (chosen.empty())
        chosen.push_back(byRarity.front());
    return allOf(mapTexts(chosen, [&](qsizetype at) { return runs->at(at); }));
}

std::optional<QString> TextIndex::anyRunBeginning(Connection &db, const std::string &column, const QString &text,
                                                  qint64 mostRows) const
{
    const auto after = afterEveryRunBeginning(text);
    // The rows that held them when they were counted, which tell cheaply whether they are many; but only the index
    // itself holds every one of them.
    const auto counted = db.value<qint64>("SELECT IFNULL(SUM(rowCount), 0) FROM lookups." + nameOf(column)
                                              + "_counts WHERE run >= ?1 AND run <= ?2",
                                          text, after);
    if (counted > mostRows)
        return std::nullopt;
    const auto runs = db.values<QString>(
        "SELECT term FROM temp." + nameOf(column) + "_vocab WHERE term >= ?1 AND term <= ?2", text, after);
    return quoted(QStringList(runs.begin(), runs.end())).join(" OR ");
}

std::optional<qint64> TextIndex::filledUpTo(Connection &db) const
{
    if (!db.value<qint64>("SELECT 1 FROM lookups.sqlite_master WHERE name = 'built_texts'"))
        return std::nullopt;
    const auto name = QString::fromStdString(m_name);
    if (db.value<qint64>("SELECT dataVersion FROM lookups.built_texts WHERE name = ?1", name)
        != db.value<qint64>("PRAGMA data_version"))
        return std::nullopt;
    return db.value<qint64>("SELECT upTo FROM lookups.built_texts WHERE name = ?1", name);
}

bool TextIndex::fill(Connection &db, qint64 upTo, int rowCount) const
{
    const auto rows = "SELECT rowid FROM main." + m_table + " WHERE rowid > ?1 ORDER BY rowid";
    auto end = db.value<qint64>(rows + " LIMIT 1 OFFSET ?2", upTo, rowCount - 1);
    if (!end)
        end = db.value<qint64>(rows + " DESC LIMIT 1", upTo);
    if (!end)
        return false;
    const auto from = " FROM main." + m_table + " WHERE rowid > ?1 AND rowid <= ?2";
    for (const auto &column : m_columns)
        db.execute(QString("INSERT INTO lookups.%1 (rowid, %2) SELECT rowid, %3%4")
                       .arg(nameOf(column).c_str(), column.c_str(), indexedText(column), from.c_str())
                       .toStdString(),
                   upTo, *end);
    const auto added = db.value<qint64>("SELECT " + rowDigest("rowid") + from, upTo, *end).value_or(0);
    db.execute("UPDATE lookups.built_texts SET upTo = ?2, digest = ?3 WHERE name = ?1", QString::fromStdString(m_name),
               *end, RowDigest::plus(digest(db), added));
    return true;
}

bool TextIndex::isComplete(Connection &db) const
{
    const auto upTo = filledUpTo(db);
    return upTo && !db.value<qint64>("SELECT 1 FROM main." + m_table + " WHERE rowid > ?1 LIMIT 1", *upTo);
}

bool TextIndex::isReady(Connection &db) const
{
    const auto upTo = filledUpTo(db);
    if (!upTo
        || db.value<qint64>("SELECT rowid FROM main." + m_table + " WHERE rowid > ?1 ORDER BY rowid LIMIT 1 OFFSET ?2",
                            *upTo, changesForALookUp))
        return false;
    fill(db, *upTo, changesForALookUp);
    return !hasChangesBeyond(db, changesForALookUp) && applyChanges(db, changesForALookUp);
}

bool TextIndex::hasChangesBeyond(Connection &db, int count) const
{
    return db
        .value<qint64>("SELECT changedRow FROM " + changesTable() + " ORDER BY changedRow LIMIT 1 OFFSET ?1", count)
        .has_value();
}

bool TextIndex::applyChanges(Connection &db, int count) const
{
    const auto changes = changesTable();
    const auto last = db.value<qint64>("SELECT changedRow FROM (SELECT changedRow FROM " + changes
                                           + " ORDER BY changedRow LIMIT ?1) ORDER BY changedRow DESC LIMIT 1",
                                       count);
    if (!last)
        return true;
    const auto taken = db.value<qint64>("SELECT " + rowDigest("changedRow") + " FROM " + changes
                                            + " WHERE changedRow <= ?1 AND wasIndexed",
                                        *last)
                           .value_or(0);
    const auto given =
        db.value<qint64>("SELECT " + rowDigest("rowid") + " FROM main." + m_table
                             + " WHERE rowid IN (SELECT changedRow FROM " + changes + " WHERE changedRow <= ?1)",
                         *last)
            .value_or(0);
    db.execute("UPDATE lookups.built_texts SET digest = ?2 WHERE name = ?1", QString::fromStdString(m_name),
               RowDigest::plus(RowDigest::minus(digest(db), taken), given));
    // What the index holds of each row goes first, and then what the row holds now, if it is still there: each as one
    // statement, since the index writes out what it holds in memory before every statement that may fail halfway,
    // which for a row at a time would leave it in thousands of pieces.
    for (const auto &column : m_columns) {
        db.execute(QString("INSERT INTO lookups.%1 (%1, rowid, %2) SELECT 'delete', changedRow, %3 FROM %4 "
                           "WHERE changedRow <= ?1 AND wasIndexed ORDER BY changedRow")
                       .arg(nameOf(column).c_str(), column.c_str(), indexedText(column), changes.c_str())
                       .toStdString(),
                   *last);
        db.execute(
            QString("INSERT INTO lookups.%1 (rowid, %2) SELECT rowid, %3 FROM main.%4 "
                    "WHERE rowid IN (SELECT changedRow FROM %5 WHERE changedRow <= ?1) ORDER BY rowid")
                .arg(nameOf(column).c_str(), column.c_str(), indexedText(column), m_table.c_str(), changes.c_str())
                .toStdString(),
            *last);
    }
    db.execute("DELETE FROM " + changes + " WHERE changedRow <= ?1", *last);
    return !db.value<qint64>("SELECT 1 FROM " + changes + " LIMIT 1");
}

bool TextIndex::follow(Connection &db) const
{
    // A store kept by a till that indexed other columns, or none of one, would otherwise take a column's missing index
    // for a complete and empty one.
    const bool wasMade = std::ranges::all_of(m_columns, [&](const std::string &column) {
        return db
            .value<qint64>("SELECT 1 FROM lookups.sqlite_master WHERE name = ?1",
                           QString::fromStdString(nameOf(column)))
            .has_value();
    });
    make(db);
    return wasMade
           && db.value<QString>("SELECT columns FROM lookups.built_texts WHERE name = ?1",
                                QString::fromStdString(m_name))
                  == coveredColumns()
           && filledUpTo(db)
           && db.value<qint64>("SELECT isPacked FROM lookups.built_texts WHERE name = ?1",
                               QString::fromStdString(m_name))
                  == 1
           && isReady(db);
}

void TextIndex::make(Connection &db) const
{
    // Rows past the part that has been filled in come in with their part.
    const auto isFilled =
        QString("rowid <= (SELECT upTo FROM lookups.built_texts WHERE name = '%1')").arg(m_name.c_str());
    QString script = builtTexts;
    for (const auto &column : m_columns) {
        // Without the length of each row's text, which nothing asks for, a row is only added to what is held in memory
        // until the part is committed, so a part that a scan stops has less to undo.
        script += QString(R"(
            CREATE VIRTUAL TABLE IF NOT EXISTS lookups.%1
                USING fts5(%2, content='', tokenize='trigram', detail='none', columnsize=0);
            CREATE VIRTUAL TABLE IF NOT EXISTS temp.%1_vocab USING fts5vocab(lookups, %1, row);
            CREATE TABLE IF NOT EXISTS lookups.%1_counts (run TEXT PRIMARY KEY, rowCount INTEGER) WITHOUT ROWID;)")
                      .arg(nameOf(column).c_str(), column.c_str());
    }
    // The triggers only note the rows that change, the first time, with what the index holds of them, which it then
    // takes in many at a time. Only the columns' changes count, or the download that stores every item again would
    // index them all again.
    const auto columns = QString::fromStdString(joined(m_columns, ", "));
    const auto olds = QString::fromStdString(
        joined(mapL(m_columns, [](const std::string &column) { return "old." + column; }), ", "));
    const auto changed = QString::fromStdString(joined(
        mapL(m_columns, [](const std::string &column) { return "old." + column + " IS NOT new." + column; }), " OR "));
    const auto isNew = [&](const char *row) {
        return QString("NOT EXISTS (SELECT 1 FROM %1_changes WHERE changedRow = %2.rowid)").arg(m_name.c_str(), row);
    };
    script += QString(R"(
        CREATE TABLE IF NOT EXISTS lookups.%1_changes (changedRow INTEGER PRIMARY KEY, wasIndexed INTEGER NOT NULL, %3);

        CREATE TEMP TRIGGER IF NOT EXISTS %1_insert AFTER INSERT ON main.%2 WHEN new.%4 BEGIN
            INSERT INTO %1_changes (changedRow, wasIndexed) SELECT new.rowid, 0 WHERE %7;
        END;
        CREATE TEMP TRIGGER IF NOT EXISTS %1_update AFTER UPDATE OF %3 ON main.%2 WHEN old.%4 AND (%6) BEGIN
            INSERT INTO %1_changes SELECT old.rowid, 1, %5 WHERE %8;
            INSERT INTO %1_changes (changedRow, wasIndexed) SELECT new.rowid, 0 WHERE %7;
        END;
        CREATE TEMP TRIGGER IF NOT EXISTS %1_delete AFTER DELETE ON main.%2 WHEN old.%4 BEGIN
            INSERT INTO %1_changes SELECT old.rowid, 1, %5 WHERE %8;
        END;)")
                  .arg(m_name.c_str(), m_table.c_str(), columns, isFilled, olds, changed, isNew("new"), isNew("old"));
    db.executeScript(script.toStdString());
}

void TextIndex::mergeAsItGrows(Connection &db, const std::string &column, bool merges) const
{
    // The index's own settings when it merges, which it keeps in a table of its own. Otherwise it merges none until it
    // has a thousand, more than the parts of a million items, and well below the most that it can hold.
    const int pieces = merges ? 4 : 0;
    const int piecesAtMost = merges ? 16 : 1'000;
    const auto name = nameOf(column);
    if (db.value<qint64>("SELECT v FROM lookups." + name + "_config WHERE k = 'automerge'").value_or(4) == pieces)
        return;
    const auto setting = QString("INSERT INTO lookups.%1 (%1, rank) VALUES (?1, ?2)").arg(name.c_str()).toStdString();
    db.execute(setting, QString("automerge"), pieces);
    db.execute(setting, QString("crisismerge"), piecesAtMost);
}

void TextIndex::start(Connection &db, qint64 dataVersion) const
{
    make(db);
    for (const auto &column : m_columns) {
        db.execute("INSERT INTO lookups." + nameOf(column) + " (" + nameOf(column) + ") VALUES ('delete-all')");
        db.execute("DELETE FROM lookups." + nameOf(column) + "_counts");
        // Each part that the filling commits is written as a piece of its own, which only the packing then merges, a
        // few pages at a time. Merged as it grows, the index would merge pieces at the end of parts, in steps that a
        // scan waits for, and the filling would take about twice as long.
        mergeAsItGrows(db, column, false);
    }
    db.execute("DELETE FROM " + changesTable());
    db.execute("INSERT OR REPLACE INTO lookups.built_texts VALUES (?1, ?2, ?3, 0, NULL, ?4, 0)",
               QString::fromStdString(m_name), dataVersion, std::numeric_limits<qint64>::min(), coveredColumns());
    db.noteChecked(m_name);
}

QString TextIndex::coveredColumns() const
{
    return QString::fromStdString(joined(m_columns, ","));
}

std::string TextIndex::rowDigest(const std::string &rowId) const
{
    return "row_digest(" + rowId + ", " + joined(m_columns, ", ") + ')';
}

qint64 TextIndex::digest(Connection &db) const
{
    return db.value<qint64>("SELECT digest FROM lookups.built_texts WHERE name = ?1", QString::fromStdString(m_name))
        .value_or(0);
}

bool TextIndex::isChecked(Connection &db) const
{
    return db.isChecked(m_name);
}

bool TextIndex::mayAnswer(Connection &db) const
{
    // A search that comes while the checks run in the background reads the rows rather than wait for them.
    return isChecked(db) || (!db.isPreparing() && check(db));
}

bool TextIndex::check(Connection &db, const DigestsAhead *ahead) const
{
    return db.check(m_name, [&]() -> std::optional<bool> {
        const auto rows = rowsToCheck(db);
        if (!rows)
            return std::nullopt;
        // The index holds the rows that have not changed since they were filled in as they are now, and the rows that
        // have changed as they were: all of them less those that have changed, rather than a test of each row, since
        // few rows have.
        const auto changes = changesTable();
        const auto changedNow =
            db.value<qint64>("SELECT " + rowDigest("rowid") + " FROM main." + m_table
                                 + " WHERE rowid <= ?1 AND rowid IN (SELECT changedRow FROM " + changes + ')',
                             rows->upTo)
                .value_or(0);
        const auto changedThen =
            db.value<qint64>("SELECT " + rowDigest("changedRow") + " FROM " + changes + " WHERE wasIndexed")
                .value_or(0);
        const bool coversItsColumns =
            db.value<QString>("SELECT columns FROM lookups.built_texts WHERE name = ?1", QString::fromStdString(m_name))
            == coveredColumns();
        const qint64 all = DigestsAhead::digestOf(db, ahead, *rows);
        return coversItsColumns && digest(db) == RowDigest::plus(RowDigest::minus(all, changedNow), changedThen);
    });
}

std::optional<DigestsAhead::Query> TextIndex::rowsToCheck(Connection &db) const
{
    const auto upTo = filledUpTo(db);
    if (!upTo)
        return std::nullopt;
    return DigestsAhead::Query{.sql = "SELECT " + rowDigest("rowid") + " FROM main." + m_table + " WHERE rowid <= ?1",
                               .upTo = *upTo};
}
