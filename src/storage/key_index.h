// Finds rows by a column that the file has no index on, without changing the file.
#pragma once

#include "storage/digests_ahead.h"
#include "storage/table.h"

#include <QHash>

#include <type_traits>

// The keys are in a table of the look-ups' own store, which is filled in the order of the rows, a part at a time, and
// follows the rows that it has reached through TEMP triggers, also into a rollback. It is filled anew after another
// connection has written to the file. Two objects for the same column share the keys. Every column that has been given
// one is known, so that their keys can be filled before anyone looks. A look-up that comes while they are being filled
// in the background reads the rows that the keys have not reached yet from the table; otherwise it fills the rest of
// the keys first.
//
//     const KeyIndex byBarcode("POSItemBarcodeEntity", "barcode");
//     barcodes.select(db, "WHERE " + byBarcode.equals(db), barcode);
class KeyIndex
{
public:
    // Those that a scan at the till reads are filled first, then those that a search reads.
    enum class Use { Scan, Search, Other };

    KeyIndex(std::string table, std::string column, Use use = Use::Other);

    // One for each column that an object has been made for, those that a scan reads first.
    static std::vector<KeyIndex> all();
    // Has the keys kept from the last session follow the rows from now on, and forgets those of a column that no
    // object has been made for, which nothing here would keep up to date. True when all of them are complete.
    static bool followAll(Connection &db);

    const std::string &table() const { return m_table; }
    Use use() const { return m_use; }

    // Makes the table of the keys and what follows the rows, which prepares every look-up again.
    void make(Connection &db) const;
    // Fills in the next part of the keys, unless they are up to date. True once they are. The first part only makes
    // a start. A part is sorted in one step that nothing can stop, which takes a few milliseconds for the usual one.
    bool prepare(Connection &db, int rowCount = 25'000) const;
    // Whether the keys, when they were kept from an earlier session, hold what the rows do, which it reads them both
    // to tell unless it has already. When they do not, the store is noted as differing, to be given up.
    // The digest of the rows that check() reads may be taken ahead.
    bool check(Connection &db, const DigestsAhead *ahead = nullptr) const;
    bool isChecked(Connection &db) const;
    // That digest, unless there is nothing to check.
    std::optional<DigestsAhead::Query> rowsToCheck(Connection &db) const;

    // Conditions on a row of the table, valid for the current operation. The key is a parameter or a column.
    std::string equals(Connection &db, const std::string &key = "?1") const;
    std::string isAnyOf(Connection &db, const std::string &list = "?1") const;

    // Updates the row with the same key in place, or else inserts. The first of several rows with a key is the one
    // updated.
    template <typename Row, typename KeyOf>
    void saveAll(Connection &db, const Table<Row> &table, const std::vector<Row> &rows, KeyOf keyOf) const
    {
        // The keys are kept by address while the page is saved.
        static_assert(std::is_lvalue_reference_v<std::invoke_result_t<KeyOf &, const Row &>>,
                      "the key must be a field of the row");
        // In one query, which finds the keys of many rows far quicker than a query for each.
        QStringList keys;
        for (const auto &row : rows) {
            if (const QString *key = textOf(std::invoke(keyOf, row)))
                keys << *key;
        }
        QHash<QString, qint64> stored;
        auto found = db.prepare(storedRows(db));
        found.bind(keys);
        while (found.next()) {
            const auto key = found.template valueAt<QString>(0);
            if (!stored.contains(key))
                stored.insert(key, found.template valueAt<qint64>(1));
        }
        for (const auto &row : rows) {
            const QString *key = textOf(std::invoke(keyOf, row));
            if (const auto rowId = key ? stored.constFind(*key) : stored.cend(); rowId != stored.cend())
                table.updateAt(db, *rowId, row);
            else if (const qint64 inserted = table.insert(db, row); key)
                stored.insert(*key, inserted);
        }
    }

private:
    // Of the rows whose key passes the test. Only a query that runs once may read rows instead of keys.
    std::string rowIds(Connection &db, const std::string &test, bool mayReadRows = true) const;
    // No row has a key that is missing.
    static const QString *textOf(const QString &key) { return &key; }
    static const QString *textOf(const std::optional<QString> &key) { return key ? &*key : nullptr; }
    // The key and id of the rows whose key is in the list ?1, the first of each key first.
    std::string storedRows(Connection &db) const;
    // Where the keys end, unless they have yet to be started for the file as it is now.
    std::optional<qint64> startedUpTo(Connection &db) const;
    // The same, starting them when they have to be.
    qint64 filledUpTo(Connection &db) const;
    void fill(Connection &db, qint64 from, qint64 to) const;
    void start(Connection &db) const;

    std::string m_table;
    std::string m_column;
    Use m_use;
    std::string m_keys;
};
