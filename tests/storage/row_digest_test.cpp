#include "storage/connection.h"

#include <gtest/gtest.h>

namespace {

qint64 digestOf(Connection &db, const std::string &function, const std::string &rows)
{
    return db.value<qint64>("SELECT " + function + "(a, b) FROM (" + rows + ')').value_or(0);
}

// The digest of a set of rows is what the checks of the look-ups compare, so two sets that differ in any way that a
// look-up could notice must give two digests, and the same set in another order one.
TEST(RowDigest, TellsApartSetsOfRowsThatDifferAndNotTheOrderOfTheirRows)
{
    Connection db(":memory:");
    const std::string rows = "SELECT 'barcode-0001' AS a, 1 AS b UNION ALL SELECT 'barcode-0002', 2";
    const qint64 digest = digestOf(db, "row_digest", rows);
    EXPECT_NE(digest, 0);
    EXPECT_EQ(digestOf(db, "row_digest", "SELECT 'barcode-0002' AS a, 2 AS b UNION ALL SELECT 'barcode-0001', 1"),
              digest);
    const struct
    {
        const char *name;
        const char *rows;
    } others[] = {
        {"one character more", "SELECT 'barcode-0001 ' AS a, 1 AS b UNION ALL SELECT 'barcode-0002', 2"},
        {"in the last bytes", "SELECT 'barcode-0001' AS a, 1 AS b UNION ALL SELECT 'barcode-0003', 2"},
        {"values traded between rows", "SELECT 'barcode-0001' AS a, 2 AS b UNION ALL SELECT 'barcode-0002', 1"},
        {"a character moved between values", "SELECT 'barcode-000' AS a, '11' AS b UNION ALL SELECT 'barcode-0002', 2"},
        {"a number as text", "SELECT 'barcode-0001' AS a, '1' AS b UNION ALL SELECT 'barcode-0002', 2"},
        {"a text as bytes", "SELECT CAST('barcode-0001' AS BLOB) AS a, 1 AS b UNION ALL SELECT 'barcode-0002', 2"},
        {"a row fewer", "SELECT 'barcode-0001' AS a, 1 AS b"},
        {"a row twice",
         "SELECT 'barcode-0001' AS a, 1 AS b UNION ALL SELECT 'barcode-0002', 2 UNION ALL SELECT 'barcode-0002', 2"},
        {"nothing in place of a value", "SELECT NULL AS a, 1 AS b UNION ALL SELECT 'barcode-0002', 2"},
    };
    for (const auto &other : others)
        EXPECT_NE(digestOf(db, "row_digest", other.rows), digest) << other.name;
}

// Keys are kept in a column of text, which holds a number as its text: the digest of the keys of a column is that of
// the keys that it gives, and tells any other value apart from its text.
TEST(RowDigest, OfKeysTakesANumberAsTheTextThatAColumnOfTextHoldsForIt)
{
    Connection db(":memory:");
    db.executeScript(R"(
        CREATE TABLE rowsOfAnyType (a, b INTEGER);
        INSERT INTO rowsOfAnyType VALUES (7, 1), (1.5, 2), (1e300, 3), ('x', 4), (x'01ff', 5), (NULL, 6), (-0.0, 7);
        CREATE TABLE keys (a TEXT, b INTEGER);
        INSERT INTO keys SELECT a, b FROM rowsOfAnyType;
    )");
    EXPECT_EQ(digestOf(db, "key_digest", "SELECT a, b FROM rowsOfAnyType"),
              digestOf(db, "key_digest", "SELECT a, b FROM keys"));
    EXPECT_NE(digestOf(db, "row_digest", "SELECT a, b FROM rowsOfAnyType"),
              digestOf(db, "row_digest", "SELECT a, b FROM keys"));
    db.execute("UPDATE keys SET a = CAST(a AS BLOB) WHERE b = 4");
    EXPECT_NE(digestOf(db, "key_digest", "SELECT a, b FROM rowsOfAnyType"),
              digestOf(db, "key_digest", "SELECT a, b FROM keys"));
}

} // namespace
