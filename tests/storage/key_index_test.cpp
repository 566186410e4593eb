#include "storage/key_index.h"
#include "storage/schema/schema.h"
#include "support/storage/test_database.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct KeyIndexes : testing::Test, TestDatabase
{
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
    for (int round = 0; round < 2; ++round) {
        EXPECT_THROW(run(deleteAndFail), DatabaseError);
        EXPECT_THAT(itemsWith("7"), ElementsAre("A"));
    }
}

TEST_F(KeyIndexes, AreFilledAheadOfTheFirstLookUpForEveryColumnThatHasThem)
{
    controller.prepareLookups();
    waitUntil([&] { return !database.isPreparing(); });
    const auto filled = rows("SELECT name FROM kept_keys.sqlite_master WHERE type = 'table' AND name LIKE 'keys_%'");
    EXPECT_THAT(filled, testing::Contains("keys_POSItemBarcodeEntity_barcode"));
    EXPECT_THAT(filled, testing::Contains("keys_POSItemBatchEntity_itemCode"));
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
    const auto keyCount = [&] { return db.value<qint64>("SELECT COUNT(*) FROM keys_POSItemBarcodeEntity_barcode"); };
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
    EXPECT_THAT(itemsWith("9"), IsEmpty());
    Connection(path()).execute("UPDATE POSItemBarcodeEntity SET barcode = '9' WHERE itemCode = 'A'");
    EXPECT_THAT(itemsWith("9"), ElementsAre("A"));
    EXPECT_THAT(itemsWith("7"), IsEmpty());
}

// Sessions on one file, one after the other, each a connection of its own that keeps the keys beside the file.
struct KeptKeys : testing::Test
{
    KeptKeys()
    {
        Connection db(path);
        db.transaction(Connection::Access::Write, [&] {
            Schema::bringUpToDate(db);
            db.execute(
                "INSERT INTO POSItemBarcodeEntity (barcode, itemCode) VALUES ('7', 'A'), ('007', 'B'), ('8', 'C')");
        });
    }

    std::unique_ptr<Connection> session() const
    {
        auto db = std::make_unique<Connection>(path);
        KeyIndex::keepBeside(*db, path);
        return db;
    }

    std::vector<QString> itemsWith(Connection &db, const QString &barcode) const
    {
        return db.values<QString>(
            "SELECT itemCode FROM POSItemBarcodeEntity WHERE " + byBarcode.equals(db) + " ORDER BY itemCode", barcode);
    }

    // What the rows themselves say.
    static std::vector<QString> truly(Connection &db, const QString &barcode)
    {
        return db.values<QString>("SELECT itemCode FROM POSItemBarcodeEntity WHERE barcode = ?1 ORDER BY itemCode",
                                  barcode);
    }

    static std::optional<qint64> keptUpTo(Connection &db, const QString &column = "barcode")
    {
        return db.value<qint64>("SELECT upTo FROM kept_keys.built_keys WHERE name = ?1",
                                "keys_POSItemBarcodeEntity_" + column);
    }

    const QTemporaryDir folder;
    const QString path = folder.filePath("POS-shop.example.com.db");
    const KeyIndex byBarcode{"POSItemBarcodeEntity", "barcode"};
};

TEST_F(KeptKeys, AnswerTheNextSessionAsFarAsTheyReachedAndFollowItsWrites)
{
    {
        const auto db = session();
        // The first part makes a start, the second reaches the first row.
        byBarcode.prepare(*db, 1);
        byBarcode.prepare(*db, 1);
        EXPECT_EQ(keptUpTo(*db), 1);
    }
    {
        const auto db = session();
        byBarcode.prepare(*db, 1);
        EXPECT_EQ(keptUpTo(*db), 1);
        EXPECT_THAT(itemsWith(*db, "007"), ElementsAre("B"));
        db->execute("UPDATE POSItemBarcodeEntity SET barcode = '9' WHERE itemCode = 'A'");
        db->execute("INSERT INTO POSItemBarcodeEntity (barcode, itemCode) VALUES ('9', 'D')");
    }
    const auto db = session();
    byBarcode.prepare(*db);
    EXPECT_EQ(keptUpTo(*db), std::numeric_limits<qint64>::max());
    EXPECT_THAT(itemsWith(*db, "9"), ElementsAre("A", "D"));
    EXPECT_THAT(itemsWith(*db, "7"), IsEmpty());
}

// Whatever changed one file and not the other while no session had them open, the keys are filled anew. Until they
// have been checked, a look-up reads the rows.
TEST_F(KeptKeys, NeverAnswerOnceTheyDifferFromTheRows)
{
    const auto onRows = [&](const std::string &script) {
        return [=, this] { Connection(path).executeScript(script); };
    };
    const auto onKeys = [&](const std::string &script) {
        return [=, this] { Connection(KeyIndex::keptBeside(path)).executeScript(script); };
    };
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a key changed", onRows("UPDATE POSItemBarcodeEntity SET barcode = '9' WHERE itemCode = 'A'")},
        {"two keys swapped", onRows("UPDATE POSItemBarcodeEntity SET barcode = CASE barcode WHEN '7' THEN '8' ELSE '7' "
                                    "END WHERE barcode IN ('7', '8')")},
        {"a row that the keys lack", onRows("INSERT INTO POSItemBarcodeEntity (barcode, itemCode) VALUES ('7', 'D')")},
        {"a key lost", onKeys("DELETE FROM keys_POSItemBarcodeEntity_barcode WHERE rowKey = '8'")},
        {"a key of no row", onKeys("INSERT INTO keys_POSItemBarcodeEntity_barcode VALUES ('9', 2)")},
        {"the file restored from a copy", [&] {
             QFile::remove(path);
             QFile::copy(path + ".copy", path);
         }}};
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        QFile::remove(path + ".copy");
        QFile::copy(path, path + ".copy");
        {
            // What the copy does not have, with keys that follow it.
            const auto db = session();
            db->execute("INSERT INTO POSItemBarcodeEntity (barcode, itemCode) VALUES ('9', 'E')");
            byBarcode.prepare(*db);
            EXPECT_THAT(itemsWith(*db, "9"), testing::Contains("E"));
        }
        change();
        const auto db = session();
        db->setIsPreparing(true);
        for (const QString barcode : {"7", "8", "9", "007"})
            EXPECT_EQ(itemsWith(*db, barcode), truly(*db, barcode)) << barcode.toStdString();
        db->setIsPreparing(false);
        for (const QString barcode : {"7", "8", "9", "007"})
            EXPECT_EQ(itemsWith(*db, barcode), truly(*db, barcode)) << barcode.toStdString();
        db->execute("DELETE FROM POSItemBarcodeEntity WHERE itemCode = 'E'");
    }
}

TEST_F(KeptKeys, OfSeveralColumnsAreTakenUpWhereTheirOwnRowsAreUnchanged)
{
    const KeyIndex byItem("POSItemBarcodeEntity", "itemCode");
    {
        const auto db = session();
        EXPECT_THAT(itemsWith(*db, "8"), ElementsAre("C"));
        byItem.prepare(*db, 1);
        byItem.prepare(*db, 1);
    }
    // Past where the keys of item codes end.
    Connection(path).execute("UPDATE POSItemBarcodeEntity SET barcode = '9', itemCode = 'D' WHERE itemCode = 'C'");
    const auto db = session();
    byItem.prepare(*db);
    EXPECT_EQ(keptUpTo(*db, "itemCode"), 1);
    EXPECT_EQ(keptUpTo(*db), std::numeric_limits<qint64>::min());
    EXPECT_THAT(itemsWith(*db, "9"), ElementsAre("D"));
    EXPECT_THAT(itemsWith(*db, "8"), IsEmpty());
    EXPECT_THAT(db->values<QString>("SELECT barcode FROM POSItemBarcodeEntity WHERE " + byItem.equals(*db), "D"),
                ElementsAre("9"));
}

TEST_F(KeptKeys, AreMadeAnewInPlaceOfAFileThatHoldsNone)
{
    QFile file(KeyIndex::keptBeside(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, 'x'));
    file.close();
    const auto db = session();
    EXPECT_THAT(queryRows(*db, "SELECT name FROM pragma_database_list"), testing::Contains("kept_keys"));
    EXPECT_THAT(itemsWith(*db, "7"), ElementsAre("A"));
}

TEST_F(KeptKeys, AreLeftToTheSessionThatHasThemWhileAnotherKeepsItsOwnTemp)
{
    const auto first = session();
    EXPECT_THAT(itemsWith(*first, "7"), ElementsAre("A"));
    const auto second = session();
    EXPECT_THAT(queryRows(*second, "SELECT name FROM pragma_database_list"),
                testing::Not(testing::Contains("kept_keys")));
    EXPECT_THAT(itemsWith(*second, "7"), ElementsAre("A"));

    second->execute("UPDATE POSItemBarcodeEntity SET barcode = '9' WHERE itemCode = 'A'");
    EXPECT_THAT(itemsWith(*first, "9"), ElementsAre("A"));
    first->execute("UPDATE POSItemBarcodeEntity SET barcode = '7' WHERE itemCode = 'C'");
    EXPECT_THAT(itemsWith(*second, "7"), ElementsAre("C"));
    EXPECT_THAT(itemsWith(*second, "9"), ElementsAre("A"));
    EXPECT_THAT(itemsWith(*first, "7"), ElementsAre("C"));
}

} // namespace
