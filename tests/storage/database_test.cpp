/*
 * Checks how the database layer names, opens and shares its files, and how it orders the work
 * given to it. Operations run one after another on a thread of their own, and a read or a
 * preparation can give way to later ones. The tests of that order use latches to hold an operation
 * at a known point while the next one is asked for, so they do not depend on timing. Others damage
 * or lock the file before the first operation, which is what opens it, and look at the alert that
 * follows.
 */
#include "support/storage/test_database.h"

#include <QThread>

#include <latch>

using testing::ElementsAre;
using testing::SizeIs;

namespace {

struct Database : testing::Test, TestDatabase
{
    // Has to run before the database is first used, as the file is opened by the first operation.
    // Opening for reading and writing keeps the rest of the file, so single bytes can be changed.
    void writeFile(qint64 offset, const QByteArray &bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(offset);
        file.write(bytes);
    }

    void expectAlert(const QString &reason)
    {
        // Cleared first, so that exactly one alert is accounted for by the operation below.
        prompts.errors.clear();
        EXPECT_THROW(count("POSItemEntity"), std::runtime_error);
        EXPECT_THAT(prompts.errors, ElementsAre(ContainsText(reason)));
    }
};

TEST(DatabaseName, FollowsTheHostAndAnUnusualPort)
{
    // The host is put in lower case and the path is ignored. Ports 80 and 443 are left out
    // whatever the scheme, as http with 443 shows, while 8000 is added. The colons of an IPv6
    // address become underscores, so ::1 gives __1.
    const std::pair<const char *, const char *> names[]{{"https://Shop.Example.com/app", "POS-shop.example.com.db"},
                                                        {"http://shop.example.com", "POS-shop.example.com.db"},
                                                        {"http://shop.example.com:443", "POS-shop.example.com.db"},
                                                        {"https://shop:8000", "POS-shop-8000.db"},
                                                        {"http://[::1]:8000", "POS-__1-8000.db"}};
    for (const auto &[site, name] : names)
        EXPECT_EQ(POSDatabaseController::dbName(QUrl(site)), name);
}

TEST_F(Database, EachSiteHasOneDatabase)
{
    // Another spelling of the fixture's site gives the very same database object and not merely
    // the same path, so both share one queue of work.
    EXPECT_EQ(&POSDatabaseController(directory, QUrl("https://SHOP.example.com:443"), clock).database(), &database);
    EXPECT_NE(POSDatabaseController(directory, QUrl("https://other.example.com"), clock).database().path(), path());
}

TEST_F(Database, ANewFileHasTheWholeSchemaAndCommitsDurably)
{
    // These counts belong to the current schema and change along with it. Names that start with
    // sqlite are the engine's own tables and indexes.
    EXPECT_THAT(rows("SELECT type, COUNT(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite%' GROUP BY type"),
                ElementsAre("index|30", "table|57", "view|3"));
    // In order: schema version 60, a write-ahead log, synchronous 2, which is FULL and syncs the
    // log at each commit, and foreign keys switched on.
    EXPECT_THAT(rows("SELECT * FROM pragma_user_version, pragma_journal_mode, pragma_synchronous, pragma_foreign_keys"),
                ElementsAre("60|wal|2|1"));
}

// Such as the keys and the index of texts over a large catalogue, which would otherwise all stay in memory.
TEST_F(Database, TemporaryTablesLargerThanTheirCacheGoToAFileAndLoseNothing)
{
    constexpr qint64 megabyte = 1024 * 1024;
    // Before the file is opened, by the first operation.
    addCacheCounters();
    struct Filled
    {
        qint64 growth = 0;
        std::optional<qint64> rows;
        std::optional<qint64> sum;
    };
    const Filled filled = resultOf(database.read([](Connection &db) {
        const auto cacheUsed = [&db] { return db.value<qint64>("SELECT cache_used()").value_or(0); };
        const qint64 before = cacheUsed();
        // 100 MB, against a cache of 64 MB.
        db.executeScript(R"(
            CREATE TEMP TABLE spilled (number INTEGER, bytes BLOB);
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 25600)
            INSERT INTO spilled SELECT i, zeroblob(4096) FROM n;)");
        Filled result{cacheUsed() - before, db.value<qint64>("SELECT COUNT(*) FROM spilled"),
                      db.value<qint64>("SELECT SUM(number + length(bytes)) FROM spilled")};
        db.executeScript("DROP TABLE spilled");
        return result;
    }));
    // The rows take 25600 times 4096 bytes, which is 100 MB. Growth below 80 MB leaves some room
    // above the cache of 64 MB, yet is too little for the whole table to be in memory.
    EXPECT_LT(filled.growth, 80 * megabyte);
    EXPECT_EQ(filled.rows, 25600);
    // The numbers 1 to 25600 add up to 327692800 and the lengths to 104857600. A lost or damaged
    // row would change the total of 432550400.
    EXPECT_EQ(filled.sum, 25600LL * 25601 / 2 + 25600LL * 4096);
}

// Work that goes on past a failed statement, by catching what it threw, has not done all that it was to do.
TEST_F(Database, AWriteIsUndoneWhenOneOfItsStatementsFailedEvenIfItsWorkWentOn)
{
    execute("CREATE TABLE kept (value TEXT NOT NULL)");
    // Both break the NOT NULL rule, once through a statement with a bound value and once through a
    // script, as either way has to mark the write as failed.
    const std::vector<std::function<void(Connection &)>> failing = {
        [](Connection &db) { db.execute("INSERT INTO kept VALUES (?1)", std::nullopt); },
        [](Connection &db) { db.executeScript("INSERT INTO kept VALUES (NULL)"); },
    };
    for (const auto &fail : failing) {
        EXPECT_THROW(run([&fail](Connection &db) {
                         db.execute("INSERT INTO kept VALUES ('before')");
                         // Swallows the error, so the insert after it succeeds and the work ends
                         // normally. The write must throw nevertheless, and take back the rows
                         // before and after the failure.
                         try {
                             fail(db);
                         } catch (const std::exception &) {
                         }
                         db.execute("INSERT INTO kept VALUES ('after')");
                     }),
                     std::runtime_error);
        EXPECT_EQ(count("kept"), 0);
    }
    // The next one commits as usual.
    run([](Connection &db) { db.execute("INSERT INTO kept VALUES ('next')"); });
    EXPECT_EQ(count("kept"), 1);
}

TEST_F(Database, OperationsRunInOrderOffTheCallersThreadEvenWhenDropped)
{
    std::vector<int> order;
    for (int number = 0; number < 3; ++number)
        database.write([&order, number](Connection &) { order.push_back(number); });

    // Waits for its own turn, which comes after the three writes, so the vector is complete when
    // it is read below.
    EXPECT_NE(run([](Connection &) { return QThread::currentThread(); }), QThread::currentThread());
    EXPECT_THAT(order, ElementsAre(0, 1, 2));
}

TEST_F(Database, AReadThatGivesWayIsStoppedForALaterOperationAndAnswersAfterIt)
{
    // The first latch tells that the read is running, the second holds it there until the write
    // has been queued. Without them the write could come too early or too late to interrupt
    // anything.
    std::latch started(1);
    std::latch writeAsked(1);
    std::vector<std::string> order;
    int attempts = 0;
    auto search = database.readGivingWay([&](Connection &db) {
        // Only the first attempt touches the latches. A second count_down would take one below
        // zero, which std::latch does not allow.
        if (++attempts == 1) {
            started.count_down();
            writeAsked.wait();
        }
        // Long enough for SQLite to ask on the way whether to stop. The first attempt ends here by
        // an exception, so "search" is recorded by the second one alone.
        const auto count = db.value<int>("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                         "WHERE i < 100000) SELECT COUNT(*) FROM n");
        order.push_back("search");
        return count;
    });
    started.wait();
    auto write = database.write([&](Connection &) { order.push_back("write"); });
    writeAsked.count_down();

    EXPECT_EQ(resultOf(std::move(search)), 100000);
    resultOf(std::move(write));
    EXPECT_THAT(order, ElementsAre("write", "search"));
    EXPECT_EQ(attempts, 2);
}

TEST_F(Database, AReadThatGivesWayIsStoppedBetweenShortStatementsAndDoesNotBeginBeforeALaterOperation)
{
    std::vector<std::string> order;
    int attempts = 0;
    // Each of its statements is over in fewer steps than SQLite takes between two questions whether to stop.
    const auto shortStatements = [&](Connection &db) {
        for (int number = 0; number < 200; ++number)
            db.value<int>("SELECT " + std::to_string(number));
        order.push_back("search");
    };

    std::latch started(1);
    std::latch writeAsked(1);
    auto search = database.readGivingWay([&](Connection &db) {
        if (++attempts == 1) {
            started.count_down();
            writeAsked.wait();
        }
        // By now the write is waiting. No single statement runs long enough to be interrupted, so
        // the stop has to come between two of them.
        shortStatements(db);
    });
    started.wait();
    auto write = database.write([&](Connection &) { order.push_back("write"); });
    writeAsked.count_down();
    resultOf(std::move(search));
    resultOf(std::move(write));
    EXPECT_THAT(order, ElementsAre("write", "search"));
    EXPECT_EQ(attempts, 2);

    order.clear();
    attempts = 0;
    // Now the read is still queued when a later write is asked for. The first write blocks the
    // thread until all three are in the queue, and the read then lets the second write pass before
    // it begins, hence a single attempt.
    std::latch released(1);
    auto first = database.write([&](Connection &) {
        released.wait();
        order.push_back("first");
    });
    auto later = database.readGivingWay([&](Connection &db) {
        ++attempts;
        shortStatements(db);
    });
    auto second = database.write([&](Connection &) { order.push_back("second"); });
    released.count_down();
    resultOf(std::move(later));
    EXPECT_THAT(order, ElementsAre("first", "second", "search"));
    EXPECT_EQ(attempts, 1);
    resultOf(std::move(first));
    resultOf(std::move(second));
}

// As the search for a keystroke is when the next one comes: whether it has begun or still waits, it stops for good
// and the newer search answers alone.
TEST_F(Database, AReadThatGivesWayForASupersededRequestIsDroppedRatherThanRunAgain)
{
    // Each begin makes the requests before it out of date, and a read that was given such a
    // request is not started again.
    LatestRequest searches;
    std::latch started(1);
    std::latch nextAsked(1);
    std::vector<std::string> order;
    int attempts = 0;
    auto stale = database.readGivingWay(
        [&](Connection &db) {
            if (++attempts == 1) {
                started.count_down();
                nextAsked.wait();
            }
            db.value<int>("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                          "SELECT COUNT(*) FROM n");
            order.push_back("superseded");
        },
        searches.begin());
    started.wait();
    // Never gets to run: the thread is still busy with the stale read when the next begin
    // supersedes this one as well.
    auto queued = database.readGivingWay([&](Connection &) { order.push_back("superseded too"); }, searches.begin());
    auto latest = database.readGivingWay([&](Connection &) { order.push_back("latest"); }, searches.begin());
    nextAsked.count_down();

    // The caller learns of the drop through this exception, rather than waiting for an answer that
    // will not come.
    EXPECT_THROW(resultOf(std::move(stale)), SupersededRead);
    EXPECT_THROW(resultOf(std::move(queued)), SupersededRead);
    resultOf(std::move(latest));
    EXPECT_THAT(order, ElementsAre("latest"));
    EXPECT_EQ(attempts, 1);

    // Nothing else need be asked for: a request that is cancelled stops its read too.
    std::latch running(1);
    auto cancelled = database.readGivingWay(
        [&](Connection &db) {
            running.count_down();
            // A thousand times more rows than above, so that the count is still running when the
            // cancel arrives.
            db.value<int>("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000000) "
                          "SELECT COUNT(*) FROM n");
        },
        searches.begin());
    running.wait();
    searches.cancel();
    EXPECT_THROW(resultOf(std::move(cancelled)), SupersededRead);
}

TEST_F(Database, PreparingGivesWayToEveryOperationAndStopsOnClosing)
{
    // The recursion has no limit, so only an interruption can end this statement.
    const std::string endless =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT COUNT(*) FROM n";
    std::latch started(1);
    std::latch readAsked(1);
    std::latch prepared(1);
    std::vector<std::string> order;
    database.prepare([&](Connection &db) {
        // The first attempt finds no entries and starts the endless statement, which the read
        // interrupts. The next attempt finds "read" in the list, skips that part and finishes.
        if (order.empty()) {
            started.count_down();
            readAsked.wait();
            db.execute(endless);
        }
        order.push_back("prepared");
        prepared.count_down();
        return true;
    });
    started.wait();
    auto read = database.read([&](Connection &db) {
        order.push_back("read");
        // So that a look-up does without what is not ready yet, rather than wait for it.
        EXPECT_TRUE(db.isPreparing());
    });
    readAsked.count_down();
    resultOf(std::move(read));
    // An operation asked for before the preparing has taken its turn again would go first as well.
    prepared.wait();
    run([](Connection &db) { EXPECT_FALSE(db.isPreparing()); });
    EXPECT_THAT(order, ElementsAre("read", "prepared"));

    bool isStopped = false;
    {
        // A second database with its own file, so that closing it leaves the fixture's alone.
        POSDatabase other(path() + "-other", {});
        std::latch running(1);
        other.prepare([&](Connection &db) {
            running.count_down();
            try {
                db.execute(endless);
            } catch (const std::exception &) {
                // Set on the worker's thread and read after the block. Leaving the block destroys
                // the database, which has to stop the statement and let this handler finish;
                // otherwise the test would hang.
                isStopped = db.wasInterrupted();
                // Passed on, so that the interrupted work does not count as done.
                throw;
            }
            return true;
        });
        running.wait();
    }
    EXPECT_TRUE(isStopped);
}

TEST_F(Database, ACorruptFileGivesAnAlertEachTimeAndIsLeftAlone)
{
    // Replaces the header by which SQLite knows its files, before the first operation opens this
    // one.
    writeFile(0, QByteArray(5000, 'x'));
    expectAlert("not a database");
    // The failure is not remembered: the next operation tries to open the file again and gives an
    // alert of its own. The size checked below shows that the file was not replaced by a new one.
    expectAlert("not a database");
    EXPECT_EQ(QFile(path()).size(), 5000);
}

TEST_F(Database, AReadOnlyFileGivesAnAlert)
{
    // Makes a valid file that already carries the current version. The temporary connection closes
    // at the end of this statement, before the byte is changed.
    Connection(path()).executeScript("PRAGMA user_version = 60");
    // Permissions do not stop root, but SQLite also treats a file of an unknown write format as read-only.
    writeFile(18, "\x03");
    expectAlert("only");
}

TEST_F(Database, ALockedFileGivesAnAlertAndOpensOnceItIsFree)
{
    Connection other(path());
    // The alert is checked inside the transaction, while the other connection still holds the
    // write lock. Once it has ended, the same database object opens normally.
    other.transaction(Connection::Access::Write, [&] { expectAlert("locked"); });

    EXPECT_EQ(count("POSItemEntity"), 0);
    // Still the single alert from the locked attempt, so the later success added none.
    EXPECT_THAT(prompts.errors, SizeIs(1));
}

} // namespace
