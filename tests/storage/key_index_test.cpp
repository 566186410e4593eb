/*
 * Tests that looking up item codes by barcode through a key index gives the same answers as the
 * rows themselves. Each test starts from two stored barcodes, changes rows by script, rollback or
 * a second connection, then looks barcodes up again and compares the item codes. The condition for
 * the look-up comes from the index and needs the connection that will run it, so the SQL is built
 * inside the operation. The keys live in tables of an attached schema, lookups, apart from the
 * main file.
 */
#include "storage/key_index.h"
#include "support/storage/test_database.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct KeyIndexes : testing::Test, TestDatabase
{
    // '7' and '007' are equal as numbers but not as text, so a look-up that compared numbers would
    // return both A and B for either one.
    KeyIndexes() { execute("INSERT INTO POSItemBarcodeEntity (barcode, itemCode) VALUES ('7', 'A'), ('007', 'B')"); }

    std::string query(Connection &db) const
    {
        return "SELECT itemCode FROM POSItemBarcodeEntity WHERE " + byBarcode.equals(db);
    }

    std::vector<QString> itemsWith(const QString &barcode)
    {
        return resultOf(database.read([&](Connection &db) { return db.values<QString>(query(db), barcode); }));
    }

    const KeyIndex byBarcode{"POSItemBarcodeEntity", "barcode"};
};

TEST_F(KeyIndexes, FollowTheRowsWithoutAScanOrAChangeToTheFile)
{
    // Taken before the first look-up and compared at the end, so a table, index or trigger added
    // to the main file for the keys would show up as a difference.
    const auto layout = rows("SELECT sql FROM main.sqlite_master");
    EXPECT_THAT(itemsWith("007"), ElementsAre("B"));

    execute("INSERT INTO POSItemBarcodeEntity (barcode, itemCode) VALUES ('8', 'C');"
            "UPDATE POSItemBarcodeEntity SET barcode = '8' WHERE itemCode = 'A';"
            "DELETE FROM POSItemBarcodeEntity WHERE itemCode = 'B'");
    EXPECT_THAT(itemsWith("8"), ElementsAre("A", "C"));
    EXPECT_THAT(itemsWith("7"), IsEmpty());
    EXPECT_THAT(itemsWith("007"), IsEmpty());

    const auto plan = run([&](Connection &db) { return queryRows(db, "EXPLAIN QUERY PLAN " + query(db)); });
    EXPECT_THAT(plan.filter("SCAN"), IsEmpty());
    EXPECT_EQ(rows("SELECT sql FROM main.sqlite_master"), layout);
}

TEST_F(KeyIndexes, SurviveTheRollbackOfTheOperationThatBuiltOrChangedThem)
{
    const auto deleteAndFail = [&](Connection &db) {
        db.execute("DELETE FROM POSItemBarcodeEntity WHERE " + byBarcode.equals(db), "7");
        throw DatabaseError("failed");
    };
    // Nothing in this test asks for the keys before the first round, so they are first needed
    // inside the operation that fails. The look-up after it leaves them in place for the second
    // round's delete.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THROW(run(deleteAndFail), DatabaseError);
        EXPECT_THAT(itemsWith("7"), ElementsAre("A"));
    }
}

TEST_F(KeyIndexes, AreFilledAheadOfTheFirstLookUpForEveryColumnThatHasThem)
{
    controller.prepareLookups();
    waitUntil([&] { return !database.isPreparing(); });
    const auto filled = rows("SELECT name FROM lookups.sqlite_master WHERE type = 'table' AND name LIKE 'keys_%'");
    EXPECT_THAT(filled, testing::Contains("keys_POSItemBarcodeEntity_barcode"));
    EXPECT_THAT(filled, testing::Contains("keys_POSItemBatchEntity_itemCode"));
    // Equal sizes mean that no column with a key index was left out.
    EXPECT_EQ(filled.size(), KeyIndex::all().size());
    EXPECT_THAT(itemsWith("007"), ElementsAre("B"));
}

TEST_F(KeyIndexes, WhileFilledInTheBackgroundReadTheRowsThatTheyHaveNotReachedAndOnlyThose)
{
    // More rows than a look-up fills keys for, before those that it looks for.
    execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
            "INSERT INTO POSItemBarcodeEntity (barcode, itemCode) SELECT 'x' || i, 'X' FROM n;"
            "INSERT INTO POSItemBarcodeEntity (barcode, itemCode) VALUES ('7', 'C'), ('9', 'D')");
    Connection db(path());
    db.setIsPreparing(true);
    const auto itemsWith = [&](const QString &barcode) {
        return db.values<QString>(query(db) + " ORDER BY itemCode", barcode);
    };
    const auto keyCount = [&] {
        return db.value<qint64>("SELECT COUNT(*) FROM lookups.keys_POSItemBarcodeEntity_barcode");
    };
    // 2 + 20000 + 2 = 20004 rows. The script below deletes one and inserts one, so this count
    // still holds when the keys are compared with it at the end.
    const auto rowCount = db.value<qint64>("SELECT COUNT(*) FROM POSItemBarcodeEntity");

    EXPECT_THAT(itemsWith("7"), ElementsAre("A", "C"));
    EXPECT_LT(keyCount(), rowCount);

    // On both sides of where the keys end.
    db.executeScript("UPDATE POSItemBarcodeEntity SET barcode = '9' WHERE itemCode = 'A';"
                     "DELETE FROM POSItemBarcodeEntity WHERE itemCode = 'C';"
                     "UPDATE POSItemBarcodeEntity SET barcode = '7' WHERE itemCode = 'D';"
                     "INSERT INTO POSItemBarcodeEntity (barcode, itemCode) VALUES ('7', 'E')");
    EXPECT_THAT(itemsWith("7"), ElementsAre("D", "E"));
    EXPECT_THAT(itemsWith("9"), ElementsAre("A"));
    EXPECT_LT(keyCount(), rowCount);
    EXPECT_THAT(queryRows(db, "EXPLAIN QUERY PLAN " + query(db)).filter("SCAN"), IsEmpty());

    // A write fills them all, and so do the parts that each look-up fills.
    db.transaction(Connection::Access::Write, [&] { EXPECT_THAT(itemsWith("7"), ElementsAre("D", "E")); });
    EXPECT_EQ(keyCount(), rowCount);
    EXPECT_THAT(itemsWith("7"), ElementsAre("D", "E"));
    EXPECT_THAT(itemsWith("9"), ElementsAre("A"));
    EXPECT_THAT(itemsWith("007"), ElementsAre("B"));
}

TEST_F(KeyIndexes, NoticeWhatAnotherConnectionWrote)
{
    // Asked before the other connection writes, so that the later answers cannot come from keys
    // first filled after the change.
    EXPECT_THAT(itemsWith("9"), IsEmpty());
    Connection(path()).execute("UPDATE POSItemBarcodeEntity SET barcode = '9' WHERE itemCode = 'A'");
    EXPECT_THAT(itemsWith("9"), ElementsAre("A"));
    EXPECT_THAT(itemsWith("7"), IsEmpty());
}

} // namespace
