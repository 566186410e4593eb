#include "support/fault_till/failing_disk.h"

#include "support/storage/power_cut.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace {

// The till's worker may still be writing as a step begins or ends, such as the look-ups that it fills after a restart,
// and on a busy disk a sync of its commit can take seconds. The refusal waits for it, well within the fault run's
// patience with the till.
constexpr int busyTimeoutMs = 30'000;

DiskFault currentFault;
std::atomic_int writes = 0;
// Unknown to a till that has just started.
std::optional<bool> areMarksRefused;

void refuseMarks(const std::string &databasePath, bool refuses)
{
    if (std::exchange(areMarksRefused, refuses) == refuses)
        return;
    SQLite::Database file(databasePath, SQLite::OPEN_READWRITE, busyTimeoutMs);
    // A sync would also make the till's own writes last, whether or not the till has synced them. Without one, a
    // checkpoint could leave the file behind a log that the till then starts afresh, so this connection makes none.
    file.exec("PRAGMA synchronous = OFF; PRAGMA wal_autocheckpoint = 0");
    if (!refuses) {
        file.exec("DROP TRIGGER IF EXISTS refusedMark; DROP TRIGGER IF EXISTS refusedSyncedRecord");
        return;
    }
    file.exec(R"(
        CREATE TRIGGER IF NOT EXISTS refusedMark BEFORE UPDATE OF isSynced ON POSTransactionEntity
        WHEN NEW.isSynced AND NOT OLD.isSynced BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END;
        CREATE TRIGGER IF NOT EXISTS refusedSyncedRecord BEFORE INSERT ON POSTransactionEntity
        WHEN NEW.isSynced BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END)");
}

// SQLite removes its temporary files from the folder as it opens them. They hold only what the till fills in again
// after a restart, so the faults are those of the till's file and its log alone, as the day of faults counts them.
bool isTemporary(int file)
{
    struct stat status{};
    return fstat(file, &status) == 0 && status.st_nlink == 0;
}

ssize_t faultyWrite(int file, const void *bytes, size_t size, off_t offset)
{
    if (isTemporary(file))
        return pwrite(file, bytes, size, offset);
    const int number = ++writes;
    if (number == currentFault.powerCutWrite)
        cutPower({.file = file, .bytes = bytes, .size = size, .offset = offset}, currentFault.tearsWrite);
    if (number == currentFault.fatalWrite) {
        [[maybe_unused]] const auto written = pwrite(file, bytes, size / 2, offset);
        std::raise(SIGKILL);
    }
    if (hasDiskFailed() && number < currentFault.firstFailingWrite + currentFault.failingWrites) {
        errno = ENOSPC;
        return -1;
    }
    return pwrite(file, bytes, size, offset);
}

} // namespace

void setDiskFault(const DiskFault &fault, const std::string &databasePath)
{
    // Before the writes are counted: the refusal stands for the whole step.
    currentFault = {};
    refuseMarks(databasePath, fault.refusesMarks);
    currentFault = fault;
    writes = 0;
    sqlite3_vfs *system = sqlite3_vfs_find("unix");
    // Which of them SQLite calls depends on how it was built.
    if (!system->xGetSystemCall(system, "pwrite") && !system->xGetSystemCall(system, "pwrite64"))
        throw std::runtime_error("This SQLite does not write with pwrite().");
    for (const char *name : {"pwrite", "pwrite64"})
        system->xSetSystemCall(system, name, reinterpret_cast<sqlite3_syscall_ptr>(faultyWrite));
}

bool hasDiskFailed()
{
    return currentFault.refusesMarks || (currentFault.failingWrites > 0 && writes >= currentFault.firstFailingWrite);
}
