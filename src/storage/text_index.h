// Narrows a search for texts inside columns down to a few rows, without reading every row or changing the file.
#pragma once

#include "storage/digests_ahead.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

class Conditions;
class Connection;

// Each column's texts are cut into every run of three characters, in a table of the look-ups' own store that is filled
// a part at a time, and from then on follows the rows through TEMP triggers, also into a rollback. Rows added after
// the last part are filled in as further parts. A row whose column contains a text has all of the text's runs in that
// column, so the rows found are all of those that contain it and a few others: the caller tests them as it would test
// every row. A text of one or two characters, once the runs have been counted, is looked up by the runs that begin
// with it, as each place where a row holds it begins one. The triggers note the rows that change, which the index
// takes in before it is next used. It is filled anew after another connection has written to the file.
//
//     const TextIndex titles("POSItemEntity", {"itemTitle"});
//     if (const auto rows = titles.narrowing(db, conditions, {{"itemTitle", text}}, true))
//         where += " AND " + *rows;
class TextIndex
{
public:
    using Test = std::pair<std::string, QString>;

    TextIndex(std::string table, std::vector<std::string> columns);

    const std::string &table() const { return m_table; }
    bool covers(const std::string &column) const;

    // Makes the tables of every index that an object has been made for, unless they are there, and what follows the
    // rows into them, which each session does again. True when all of them are complete.
    static bool followAll(Connection &db);
    // Does the next part of the work: makes the index, fills in rows, then packs it, and packs it again once rows have
    // changed. True once it is all done.
    bool prepare(Connection &db, int rowCount = 5'000) const;

    // A condition on the rows of the table that holds for the rows where every test, or any one of them, holds, and
    // for a few others. A text that holds wildcards of LIKE is looked up by the pieces between them. Nothing while the
    // index is incomplete, or when a text is empty or no piece of it narrows the rows down.
    std::optional<std::string> narrowing(Connection &db, Conditions &conditions, const std::vector<Test> &tests,
                                         bool needsAll) const;

    // The rows that narrowing() would let through, in the order of their ids, unless it would not narrow them or they
    // are more than the limit.
    std::optional<std::vector<qint64>> rowsUpTo(Connection &db, const std::vector<Test> &tests, bool needsAll,
                                                int limit) const;

    // The bytes that the index holds.
    qint64 size(Connection &db) const;

    // Whether the index, when it was kept from an earlier session, holds what the rows do, as the fingerprint that it
    // keeps of them tells, which it reads the rows to tell unless it has already. When it does not, the store is noted
    // as differing, to be given up.
    // The digest of the rows that check() reads may be taken ahead.
    bool check(Connection &db, const DigestsAhead *ahead = nullptr) const;
    bool isChecked(Connection &db) const;
    // That digest, unless there is nothing to check.
    std::optional<DigestsAhead::Query> rowsToCheck(Connection &db) const;

private:
    // Once checked, and without waiting for the check while the checks run in the background.
    bool mayAnswer(Connection &db) const;
    QString coveredColumns() const;
    // Of the indexed columns of a row, by that id.
    std::string rowDigest(const std::string &rowId) const;
    qint64 digest(Connection &db) const;
    std::string nameOf(const std::string &column) const { return m_name + '_' + column; }
    // The rows changed since they were indexed.
    std::string changesTable() const { return "lookups." + m_name + "_changes"; }
    // The runs of the text that are looked up in the column's index, as a string of the index's query language, which
    // is empty when no row holds the text. Nothing when they would not narrow the rows down, or those of a text shorter
    // than a run would let more than that many through.
    std::optional<QString> queryFor(Connection &db, const std::string &column, const QString &text,
                                    std::optional<qint64> mostRows = std::nullopt) const;
    // Any of the runs that begin with a text shorter than one, as queryFor() gives them.
    std::optional<QString> anyRunBeginning(Connection &db, const std::string &column, const QString &text,
                                           qint64 mostRows) const;
    // Where the rows that have been filled in end, unless the index has yet to be started for the file as it is now.
    std::optional<qint64> filledUpTo(Connection &db) const;
    // Fills in the rows after that, up to the count. False when there were none.
    bool fill(Connection &db, qint64 upTo, int rowCount) const;
    bool isComplete(Connection &db) const;
    // Complete, once it has taken in the rows added or changed since, unless they are too many for a look-up to wait
    // for.
    bool isReady(Connection &db) const;
    bool hasChangesBeyond(Connection &db, int count) const;
    // Takes in up to that many of the rows changed since they were indexed, in each column. True once none are left.
    bool applyChanges(Connection &db, int count) const;
    bool follow(Connection &db) const;
    void make(Connection &db) const;
    // Whether the index merges its pieces as parts are committed, as it does once it is filled.
    void mergeAsItGrows(Connection &db, const std::string &column, bool merges) const;
    void start(Connection &db, qint64 dataVersion) const;

    std::string m_table;
    std::vector<std::string> m_columns;
    std::string m_name;
};
