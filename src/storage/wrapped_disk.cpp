/*
 * Builds a method table for SQLite whose functions hand the call, with its arguments and its
 * result code unchanged, to the file of another disk. Each function receives the wrapping file,
 * follows the `system` pointer of its `WrappedFile` and calls through that file's own `pMethods`.
 * Both pointers must therefore be set before SQLite makes its first call on the file.
 */
#include "storage/wrapped_disk.h"

namespace {

// Closes the other disk's file only. The memory of both files is SQLite's, so nothing is freed
// here.
int closeFile(sqlite3_file *file)
{
    return systemMethods(file).xClose(systemFile(file));
}

// A short read is reported by the other disk's result code, which SQLite has to see as it is.
int read(sqlite3_file *file, void *bytes, int size, sqlite3_int64 offset)
{
    return systemMethods(file).xRead(systemFile(file), bytes, size, offset);
}

int write(sqlite3_file *file, const void *bytes, int size, sqlite3_int64 offset)
{
    return systemMethods(file).xWrite(systemFile(file), bytes, size, offset);
}

int truncate(sqlite3_file *file, sqlite3_int64 size)
{
    return systemMethods(file).xTruncate(systemFile(file), size);
}

int sync(sqlite3_file *file, int flags)
{
    return systemMethods(file).xSync(systemFile(file), flags);
}

int fileSize(sqlite3_file *file, sqlite3_int64 *size)
{
    return systemMethods(file).xFileSize(systemFile(file), size);
}

int lock(sqlite3_file *file, int level)
{
    return systemMethods(file).xLock(systemFile(file), level);
}

int unlock(sqlite3_file *file, int level)
{
    return systemMethods(file).xUnlock(systemFile(file), level);
}

int checkReservedLock(sqlite3_file *file, int *isReserved)
{
    return systemMethods(file).xCheckReservedLock(systemFile(file), isReserved);
}

// An operation that the other disk doesn't know gives its SQLITE_NOTFOUND back to SQLite, which
// then treats it as not handled.
int fileControl(sqlite3_file *file, int operation, void *argument)
{
    return systemMethods(file).xFileControl(systemFile(file), operation, argument);
}

int sectorSize(sqlite3_file *file)
{
    return systemMethods(file).xSectorSize(systemFile(file));
}

int deviceCharacteristics(sqlite3_file *file)
{
    return systemMethods(file).xDeviceCharacteristics(systemFile(file));
}

int shmMap(sqlite3_file *file, int region, int size, int extends, void volatile **memory)
{
    return systemMethods(file).xShmMap(systemFile(file), region, size, extends, memory);
}

int shmLock(sqlite3_file *file, int offset, int count, int flags)
{
    return systemMethods(file).xShmLock(systemFile(file), offset, count, flags);
}

void shmBarrier(sqlite3_file *file)
{
    systemMethods(file).xShmBarrier(systemFile(file));
}

int shmUnmap(sqlite3_file *file, int deletes)
{
    return systemMethods(file).xShmUnmap(systemFile(file), deletes);
}

int fetch(sqlite3_file *file, sqlite3_int64 offset, int size, void **memory)
{
    return systemMethods(file).xFetch(systemFile(file), offset, size, memory);
}

int unfetch(sqlite3_file *file, sqlite3_int64 offset, void *memory)
{
    return systemMethods(file).xUnfetch(systemFile(file), offset, memory);
}

} // namespace

// Comes by value, so that a disk can replace entries in its own copy. That copy must outlive the
// files whose `pMethods` point to it.
sqlite3_io_methods passingMethods()
{
    // Version 3 tells SQLite that the shared memory methods and `xFetch` and `xUnfetch` may be
    // called. They are passed on without a look for null, so the other file must have them too.
    return {.iVersion = 3,
            .xClose = closeFile,
            .xRead = read,
            .xWrite = write,
            .xTruncate = truncate,
            .xSync = sync,
            .xFileSize = fileSize,
            .xLock = lock,
            .xUnlock = unlock,
            .xCheckReservedLock = checkReservedLock,
            .xFileControl = fileControl,
            .xSectorSize = sectorSize,
            .xDeviceCharacteristics = deviceCharacteristics,
            .xShmMap = shmMap,
            .xShmLock = shmLock,
            .xShmBarrier = shmBarrier,
            .xShmUnmap = shmUnmap,
            .xFetch = fetch,
            .xUnfetch = unfetch};
}
