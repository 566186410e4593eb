#include "support/base/testing.h"
#include "support/fault_till/failing_disk.h"

#include <QTemporaryDir>
#include <SQLiteCpp/SQLiteCpp.h>

#include <thread>

// Setting a refusal between two steps waits for a write of the till's that is still under way, as its worker's commit
// on a busy disk, and refuses the marks once it has ended.
TEST(FailingDisk, RefusesMarksOnceAWriteUnderWayHasEnded)
{
    const QTemporaryDir folder;
    const std::string path = folder.filePath("POS.db").toStdString();
    SQLite::Database till(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    till.exec("PRAGMA journal_mode = WAL; CREATE TABLE POSTransactionEntity (id TEXT PRIMARY KEY, isSynced INTEGER)");
    till.exec("INSERT INTO POSTransactionEntity VALUES ('sale', 0)");

    till.exec("BEGIN IMMEDIATE");
    std::thread commitLater([&till] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        till.exec("COMMIT");
    });
    EXPECT_NO_THROW(setDiskFault({.refusesMarks = true}, path));
    commitLater.join();

    EXPECT_THROW(till.exec("UPDATE POSTransactionEntity SET isSynced = 1"), SQLite::Exception);
    setDiskFault({}, path);
    EXPECT_EQ(till.exec("UPDATE POSTransactionEntity SET isSynced = 1"), 1);
}
