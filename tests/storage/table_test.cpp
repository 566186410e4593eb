/*
 * Checks the mapping between a struct and a table: rows saved by key, read back by query, and
 * refused when they are damaged. The fixture makes the table by hand, with its columns in another
 * order than the mapping and one more besides, so values have to be matched by column name.
 */
#include "storage/table.h"
#include "support/storage/test_database.h"

using testing::ElementsAre;

namespace {

struct Price
{
    QString id;
    double rate = 0;
    std::optional<QString> batch;
    bool isActive = false;

    bool operator==(const Price &) const = default;
};

Table<Price> priceTable(bool isIndexed = true)
{
    // The batch is the one field whose column has another name, so it is spelled out.
    return {"Price",
            {COLUMN(id), COLUMN(rate), {"batchId", &Price::batch}, COLUMN(isActive)},
            {.columns = {"id"}, .isIndexed = isIndexed}};
}

struct Tables : testing::Test, TestDatabase
{
    Tables()
    {
        execute("CREATE TABLE Price (isActive INTEGER, batchId TEXT, rate REAL NOT NULL, id TEXT UNIQUE,"
                "                    dbId INTEGER PRIMARY KEY AUTOINCREMENT)");
    }

    void save(std::vector<Price> rows, bool isIndexed = true)
    {
        run([&](Connection &db) { priceTable(isIndexed).saveAll(db, rows); });
    }

    std::vector<Price> all()
    {
        return run([](Connection &db) { return priceTable().select(db, "ORDER BY dbId"); });
    }
};

TEST_F(Tables, ValuesComeBackAsTheyWereSaved)
{
    // The first rate needs all digits of a double. An empty batch must stay distinct from none,
    // and the text with a zero byte must keep its three characters.
    const std::vector<Price> prices{{"007", 0.1 + 0.2, "دفعة 💊", true},
                                    {"'); DROP TABLE Price; --", -3, QString(), false},
                                    {QString::fromUtf8("a\0b", 3), 1e15, std::nullopt, true}};
    save(prices);
    EXPECT_EQ(all(), prices);
}

TEST_F(Tables, SavingAgainUpdatesInPlace)
{
    for (const bool isIndexed : {true, false}) {
        // Clearing sqlite_sequence restarts the row ids at 1, so both passes can expect the same
        // ids.
        execute("DELETE FROM Price; DELETE FROM sqlite_sequence");
        save({{"A", 1, "B1"}, {"B", 2}}, isIndexed);
        // The reverse order shows that rows are matched by id: A keeps row 1 and loses its batch,
        // B keeps row 2.
        save({{"B", 3, "B2"}, {"A", 4}}, isIndexed);
        EXPECT_THAT(rows("SELECT dbId, id, rate, batchId FROM Price"), ElementsAre("1|A|4.0|NULL", "2|B|3.0|B2"));
    }
}

TEST_F(Tables, AListWithABadRowWritesNothing)
{
    // SQLite stores NaN as NULL, which the rate column refuses. A comes before the bad row and
    // must not stay either.
    EXPECT_THROW(save({{"A", 1}, {"B", std::nan("")}, {"C", 3}}), std::runtime_error);
    EXPECT_EQ(count("Price"), 0);

    save({{"A", 1}});
    EXPECT_EQ(count("Price"), 1);
}

TEST_F(Tables, AListParameterMayHaveAnyLength)
{
    save({{"007", 1}, {"7", 2}, {"\"é\\", 3}});
    const auto ratesOf = [&](const QStringList &ids) {
        return run([&](Connection &db) {
            return db.values<double>("SELECT rate FROM Price WHERE id IN (SELECT value FROM json_each(?1)) ORDER BY 1",
                                     ids);
        });
    };
    EXPECT_THAT(ratesOf({}), ElementsAre());
    // The list is bound as one JSON parameter, so its length may exceed the number of parameters
    // that SQLite takes. Ids compare as text: 007 does not find 7, whose rate 2 is missing from
    // the result.
    EXPECT_THAT(ratesOf(QStringList(260'000, "x") << "007" << "\"é\\"), ElementsAre(1, 3));
}

TEST_F(Tables, ADamagedOrAmbiguousRowFailsTheRead)
{
    save({{"A", 1}, {"B", 1}});
    // Two rows match, and selectOne fails rather than pick one.
    EXPECT_THROW(run([](Connection &db) { priceTable().selectOne(db, "WHERE rate = ?1", 1); }), DatabaseError);

    // The second damage puts the id back first, so that the rate alone is wrong. A REAL column
    // keeps text that is not a number as text.
    for (const std::string damage : {"id = NULL", "id = 'A', rate = 'much'"}) {
        execute("UPDATE Price SET " + damage + " WHERE dbId = 1");
        EXPECT_THROW(all(), DatabaseError) << damage;
    }
}

} // namespace
