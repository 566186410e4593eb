#include "support/fault_till/failing_disk.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace {

DiskFault currentFault;
std::atomic_int writes = 0;

ssize_t faultyWrite(int file, const void *bytes, size_t size, off_t offset)
{
    const int number = ++writes;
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

void setDiskFault(const DiskFault &fault)
{
    currentFault = fault;
    writes = 0;
    sqlite3_vfs *system = sqlite3_vfs_find(nullptr);
    // Which of them SQLite calls depends on how it was built.
    if (!system->xGetSystemCall(system, "pwrite") && !system->xGetSystemCall(system, "pwrite64"))
        throw std::runtime_error("This SQLite does not write with pwrite().");
    for (const char *name : {"pwrite", "pwrite64"})
        system->xSetSystemCall(system, name, reinterpret_cast<sqlite3_syscall_ptr>(faultyWrite));
}

bool hasDiskFailed()
{
    return currentFault.failingWrites > 0 && writes >= currentFault.firstFailingWrite;
}
