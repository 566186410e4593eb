#include "storage/conditions.h"
#include "storage/text_index.h"
#include "support/storage/test_database.h"

namespace {

struct TextIndexFilling : testing::Test, TestDatabase
{
    TextIndexFilling()
    {
        execute("WITH RECURSIVE number(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM number WHERE n < 250) "
                "INSERT INTO POSCountryEntity (code, id, title) SELECT n, n, 'Country ' || n FROM number");
    }

    int pieces()
    {
        return rows("SELECT COUNT(DISTINCT segid) FROM lookups.texts_POSCountryEntity_title_idx").front().toInt();
    }

    // Ten rows a part, where the work in the background fills thousands.
    bool prepare()
    {
        return run([&](Connection &db) { return titles.prepare(db, 10); });
    }

    const TextIndex titles{"POSCountryEntity", {"title"}};
};

TEST_F(TextIndexFilling, LeavesEachPartAPieceOfItsOwnUntilItIsPacked)
{
    // The first only makes a start. More pieces than the index would otherwise let pile up before it merges them all
    // at the end of a part, in one step that a scan would wait for.
    for (int part = 0; part <= 20; ++part)
        ASSERT_FALSE(prepare());
    EXPECT_EQ(pieces(), 20);
    while (!prepare()) {
    }
    EXPECT_EQ(pieces(), 1);

    // Rows that change are taken in as they are looked up, and packed again with the rest.
    for (int change = 0; change < 12; ++change) {
        execute("UPDATE POSCountryEntity SET title = 'Renamed " + std::to_string(change) + "' WHERE code = '"
                + std::to_string(change + 1) + "'");
        run([&](Connection &db) {
            Conditions conditions;
            EXPECT_TRUE(titles.narrowing(db, conditions, {{"title", "Renamed"}}, true));
        });
    }
    while (!prepare()) {
    }
    EXPECT_EQ(pieces(), 1);
    EXPECT_THAT(rows("SELECT rowid FROM lookups.texts_POSCountryEntity_title WHERE texts_POSCountryEntity_title "
                     "MATCH '\"Ren\"'"),
                testing::SizeIs(12));
}

} // namespace
