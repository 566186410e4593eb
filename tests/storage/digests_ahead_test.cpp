#include "storage/digests_ahead.h"
#include "support/storage/test_database.h"

using testing::Optional;

namespace {

struct DigestsTakenAhead : testing::Test, TestDatabase
{
    DigestsTakenAhead()
    {
        execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                "INSERT INTO POSItemBarcodeEntity (barcode, itemCode) SELECT 'code-' || i, 'item-' || (i % 70) FROM n");
        for (const qint64 upTo : {0, 1, 1500, 3000}) {
            queries.push_back(
                {"SELECT key_digest(barcode, rowid) FROM main.POSItemBarcodeEntity WHERE rowid <= ?1", upTo});
            queries.push_back(
                {"SELECT row_digest(rowid, itemCode) FROM main.POSItemBarcodeEntity WHERE rowid <= ?1", upTo});
        }
    }

    void ask()
    {
        resultOf(database.read([&](Connection &db) { ahead.emplace(db, queries); }));
    }

    std::optional<qint64> taken(const DigestsAhead::Query &query)
    {
        return resultOf(database.read([&](Connection &db) { return ahead->take(db, query); }));
    }

    qint64 readHere(const DigestsAhead::Query &query)
    {
        return resultOf(database.read([&](Connection &db) { return db.value<qint64>(query.sql, query.upTo); })).value();
    }

    std::vector<DigestsAhead::Query> queries;
    std::optional<DigestsAhead> ahead;
};

// More of them than there are threads, each as the connection would read it, and none that was not asked for.
TEST_F(DigestsTakenAhead, AreThoseThatTheConnectionWouldRead)
{
    ask();
    for (const auto &query : queries)
        EXPECT_THAT(taken(query), Optional(readHere(query))) << query.sql << ' ' << query.upTo;
    EXPECT_EQ(taken({queries.front().sql, 2999}), std::nullopt);
    EXPECT_EQ(taken({"SELECT key_digest(itemCode, rowid) FROM main.POSItemBarcodeEntity WHERE rowid <= ?1", 3000}),
              std::nullopt);
}

// A write to the file after they were asked for, by the connection or another, to a row they read or any other.
TEST_F(DigestsTakenAhead, AreNotTakenOnceTheFileHasChanged)
{
    const struct
    {
        const char *name;
        std::function<void()> write;
    } writes[] = {
        {"through the connection",
         [&] { execute("UPDATE POSItemBarcodeEntity SET barcode = 'other' WHERE rowid = 1"); }},
        {"to another table",
         [&] {
             execute("INSERT INTO POSCustomerEmailEntity (customerId, email) VALUES ('other', 'other@example.com')");
         }},
        {"by another connection",
         [&] { Connection(path()).execute("UPDATE POSItemBarcodeEntity SET itemCode = 'other' WHERE rowid = 2"); }},
    };
    for (const auto &write : writes) {
        SCOPED_TRACE(write.name);
        ask();
        write.write();
        for (const auto &query : queries)
            EXPECT_EQ(taken(query), std::nullopt) << query.sql << ' ' << query.upTo;
    }
}

// Reading it while the connection writes would hold up the connection's commits, so it reads them all itself.
TEST(DigestsAheadOfAFile, AreNotTakenWithoutALogOfWritesAhead)
{
    const QTemporaryDir folder;
    Connection db(folder.filePath("rollback.db"));
    db.executeScript(
        "PRAGMA journal_mode = DELETE; CREATE TABLE rows (code TEXT); INSERT INTO rows VALUES ('a'), ('b')");
    const DigestsAhead::Query query{"SELECT key_digest(code, rowid) FROM main.rows WHERE rowid <= ?1", 2};
    const DigestsAhead ahead(db, {query});
    EXPECT_EQ(ahead.take(db, query), std::nullopt);
    EXPECT_EQ(DigestsAhead::digestOf(db, &ahead, query), db.value<qint64>(query.sql, query.upTo));
}

} // namespace
