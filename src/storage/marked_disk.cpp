#include "storage/marked_disk.h"

#include "storage/wrapped_disk.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace {

sqlite3_vfs *systemDisk = nullptr;
sqlite3_vfs disk;

struct File
{
    WrappedFile wrapped;
    // Empty but for a database.
    std::string mark;
    // Whether the mark is known to be on the disk.
    bool isMarked;
    // Once a change failed to be written or synced, when the mark stays for good.
    bool isTorn;
};

File &fileOf(sqlite3_file *file)
{
    return *reinterpret_cast<File *>(file);
}

const sqlite3_io_methods &systemMethods(sqlite3_file *file)
{
    return *fileOf(file).wrapped.system->pMethods;
}

// Created as SQLite creates a journal, so that its folder is synced with it too and the mark outlasts a power cut.
int writeMark(const std::string &mark)
{
    // Zeroed, as SQLite's own are, so that a file that failed to open has no methods.
    const auto memory = std::make_unique<char[]>(std::size_t(systemDisk->szOsFile));
    auto *file = reinterpret_cast<sqlite3_file *>(memory.get());
    int result = systemDisk->xOpen(systemDisk, mark.c_str(), file,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_JOURNAL, nullptr);
    if (result == SQLITE_OK) {
        result = file->pMethods->xWrite(file, "1", 1, 0);
        if (result == SQLITE_OK)
            result = file->pMethods->xSync(file, SQLITE_SYNC_FULL);
    }
    if (file->pMethods)
        file->pMethods->xClose(file);
    return result == SQLITE_OK ? SQLITE_OK : SQLITE_IOERR_WRITE;
}

// Before anything of the file is changed. A write fails when its mark cannot be made, and the file is left alone.
int markChange(sqlite3_file *file)
{
    File &changed = fileOf(file);
    if (changed.mark.empty() || changed.isMarked)
        return SQLITE_OK;
    const int result = writeMark(changed.mark);
    changed.isMarked = result == SQLITE_OK;
    return result;
}

// What a change to the file returned, noting a failure.
int changed(sqlite3_file *file, int result)
{
    fileOf(file).isTorn = fileOf(file).isTorn || (result != SQLITE_OK && fileOf(file).isMarked);
    return result;
}

int closeFile(sqlite3_file *file)
{
    const int result = systemMethods(file).xClose(fileOf(file).wrapped.system);
    std::destroy_at(&fileOf(file).mark);
    return result;
}

int write(sqlite3_file *file, const void *bytes, int size, sqlite3_int64 offset)
{
    const int result = markChange(file);
    return result == SQLITE_OK
               ? changed(file, systemMethods(file).xWrite(fileOf(file).wrapped.system, bytes, size, offset))
               : result;
}

int truncate(sqlite3_file *file, sqlite3_int64 size)
{
    const int result = markChange(file);
    return result == SQLITE_OK ? changed(file, systemMethods(file).xTruncate(fileOf(file).wrapped.system, size))
                               : result;
}

// SQLite syncs the file once a commit has written all of its pages, or an undone one has put back what they held. A
// mark that cannot be removed stays, and only makes the file count as torn.
int sync(sqlite3_file *file, int flags)
{
    const int result = changed(file, systemMethods(file).xSync(fileOf(file).wrapped.system, flags));
    if (File &synced = fileOf(file); result == SQLITE_OK && synced.isMarked && !synced.isTorn) {
        systemDisk->xDelete(systemDisk, synced.mark.c_str(), 0);
        synced.isMarked = false;
    }
    return result;
}

const sqlite3_io_methods methods = [] {
    sqlite3_io_methods marking = passingMethods();
    marking.xClose = closeFile;
    marking.xWrite = write;
    marking.xTruncate = truncate;
    marking.xSync = sync;
    return marking;
}();

int open(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *openedFlags)
{
    File &opened = fileOf(file);
    opened.wrapped.system = reinterpret_cast<sqlite3_file *>(&opened + 1);
    const int result = systemDisk->xOpen(systemDisk, name, opened.wrapped.system, flags, openedFlags);
    // SQLite closes a file whose methods are set, even when opening it failed.
    if (!opened.wrapped.system->pMethods) {
        opened.wrapped.base.pMethods = nullptr;
        return result;
    }
    std::construct_at(&opened.mark, name && (flags & SQLITE_OPEN_MAIN_DB) != 0
                                        ? MarkedDisk::markOf(QString::fromUtf8(name)).toStdString()
                                        : std::string());
    // A mark left by an earlier process is made again before the first change, in case it never reached the disk.
    opened.isMarked = false;
    opened.isTorn = false;
    opened.wrapped.base.pMethods = &methods;
    return result;
}

} // namespace

const char *MarkedDisk::name()
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        systemDisk = sqlite3_vfs_find(nullptr);
        disk = *systemDisk;
        disk.pNext = nullptr;
        disk.zName = "dodorav-marked";
        disk.szOsFile = int(sizeof(File)) + systemDisk->szOsFile;
        disk.xOpen = open;
        if (sqlite3_vfs_register(&disk, 0) != SQLITE_OK)
            throw std::runtime_error("the disk that marks changes cannot be set up");
    });
    return disk.zName;
}

QString MarkedDisk::markOf(const QString &path)
{
    return path + "-writing";
}
