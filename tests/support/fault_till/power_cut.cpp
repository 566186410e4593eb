#include "support/fault_till/power_cut.h"

#include "storage/wrapped_disk.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <csignal>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

// What a stretch of a file held before a write or a truncation changed it.
struct Overwritten
{
    sqlite3_int64 offset = 0;
    std::string bytes;
};

// Since the file's last sync. Undoing the changes from the newest gives back what the disk holds.
struct Unsynced
{
    sqlite3_int64 syncedSize = 0;
    std::vector<Overwritten> changes;
};

// SQLite serves the databases of a process from several threads.
std::recursive_mutex guard;
// By name, because a file may be closed before it is synced. Temporary files are left out: nobody reads them after.
std::map<std::string, Unsynced> unsyncedFiles;
sqlite3_vfs *systemDisk = nullptr;

struct File
{
    WrappedFile wrapped;
    // SQLite keeps the name until it closes the file. Null for a temporary one.
    const char *name;
};

File &fileOf(sqlite3_file *file)
{
    return *reinterpret_cast<File *>(file);
}

sqlite3_file *systemFile(sqlite3_file *file)
{
    return fileOf(file).wrapped.system;
}

const sqlite3_io_methods &systemMethods(sqlite3_file *file)
{
    return *systemFile(file)->pMethods;
}

// Keeps whatever of [offset, end) the file holds now. SQLite's error when it cannot.
int keepBeforeChange(sqlite3_file *file, sqlite3_int64 offset, sqlite3_int64 end)
{
    const char *name = fileOf(file).name;
    sqlite3_int64 size = 0;
    if (!name)
        return SQLITE_OK;
    if (const int result = systemMethods(file).xFileSize(systemFile(file), &size); result != SQLITE_OK)
        return result;
    end = std::min(end, size);
    if (end <= offset)
        return SQLITE_OK;
    Overwritten kept{.offset = offset, .bytes = std::string(std::size_t(end - offset), '\0')};
    const int result = systemMethods(file).xRead(systemFile(file), kept.bytes.data(), int(kept.bytes.size()), offset);
    if (result == SQLITE_OK)
        unsyncedFiles[name].changes.push_back(std::move(kept));
    return result;
}

int write(sqlite3_file *file, const void *bytes, int size, sqlite3_int64 offset)
{
    const std::lock_guard lock(guard);
    const int result = keepBeforeChange(file, offset, offset + size);
    return result == SQLITE_OK ? systemMethods(file).xWrite(systemFile(file), bytes, size, offset) : result;
}

int truncate(sqlite3_file *file, sqlite3_int64 size)
{
    const std::lock_guard lock(guard);
    const int result = keepBeforeChange(file, size, std::numeric_limits<sqlite3_int64>::max());
    return result == SQLITE_OK ? systemMethods(file).xTruncate(systemFile(file), size) : result;
}

int sync(sqlite3_file *file, int flags)
{
    const std::lock_guard lock(guard);
    sqlite3_int64 size = 0;
    int result = systemMethods(file).xSync(systemFile(file), flags);
    if (const char *name = fileOf(file).name; name && result == SQLITE_OK) {
        result = systemMethods(file).xFileSize(systemFile(file), &size);
        unsyncedFiles[name] = {.syncedSize = size};
    }
    return result;
}

const sqlite3_io_methods methods = [] {
    sqlite3_io_methods recording = passingMethods();
    recording.xWrite = write;
    recording.xTruncate = truncate;
    recording.xSync = sync;
    return recording;
}();

int open(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *openedFlags)
{
    File &opened = fileOf(file);
    opened.wrapped.system = reinterpret_cast<sqlite3_file *>(&opened + 1);
    constexpr int lasting = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL;
    opened.name = (flags & lasting) != 0 ? name : nullptr;
    const int result = systemDisk->xOpen(systemDisk, name, opened.wrapped.system, flags, openedFlags);
    // SQLite closes a file whose methods are set, even when opening it failed.
    opened.wrapped.base.pMethods = opened.wrapped.system->pMethods ? &methods : nullptr;
    const std::lock_guard lock(guard);
    // What the file held when this process first opened it is taken to be on the disk.
    if (sqlite3_int64 size = 0; result == SQLITE_OK && opened.name && !unsyncedFiles.contains(opened.name)) {
        if (const int sized = opened.wrapped.system->pMethods->xFileSize(opened.wrapped.system, &size);
            sized != SQLITE_OK)
            return sized;
        unsyncedFiles[opened.name] = {.syncedSize = size};
    }
    return result;
}

// The disk is taken to remember at once that a file is gone: SQLite deletes only what it no longer needs.
int remove(sqlite3_vfs *, const char *name, int syncsFolder)
{
    const std::lock_guard lock(guard);
    unsyncedFiles.erase(name);
    return systemDisk->xDelete(systemDisk, name, syncsFolder);
}

sqlite3_vfs disk;

// As the next start of the system would leave the note of an open session: the process that it names has ended.
void noteNewStart(const std::string &notePath)
{
    QFile note(QString::fromStdString(notePath));
    if (!note.open(QIODevice::ReadWrite))
        return;
    auto session = QJsonDocument::fromJson(note.readAll()).object();
    if (session.isEmpty())
        return;
    session["boot"] = "before the power cut";
    note.resize(0);
    note.write(QJsonDocument(session).toJson(QJsonDocument::Compact));
}

} // namespace

void installPowerCutDisk()
{
    systemDisk = sqlite3_vfs_find(nullptr);
    disk = *systemDisk;
    disk.pNext = nullptr;
    disk.zName = "power-cut";
    disk.szOsFile = int(sizeof(File)) + systemDisk->szOsFile;
    disk.xOpen = open;
    disk.xDelete = remove;
    if (sqlite3_vfs_register(&disk, 1) != SQLITE_OK)
        throw std::runtime_error("The test disk cannot stand in for the system's.");
}

void cutPower(const WriteInProgress &write, bool tears)
{
    // Every other thread of the process waits for this one, at its next write, until the end.
    guard.lock();
    for (const auto &[name, unsynced] : unsyncedFiles) {
        const int file = ::open(name.c_str(), O_WRONLY);
        if (file < 0)
            continue;
        for (auto change = unsynced.changes.rbegin(); change != unsynced.changes.rend(); ++change) [[maybe_unused]]
            const auto written = ::pwrite(file, change->bytes.data(), change->bytes.size(), change->offset);
        [[maybe_unused]] const int truncated = ::ftruncate(file, unsynced.syncedSize);
        ::close(file);
        // A file that never reached the disk is not there.
        if (unsynced.syncedSize == 0 && name.ends_with("-writing"))
            ::unlink(name.c_str());
        // The note of the session that has a copy of the look-ups in use, beside it, is kept as the till last wrote
        // it, and the system starts anew.
        if (name.ends_with("-lookups"))
            noteNewStart(name + "-open.json");
    }
    // In whole sectors.
    if (tears) [[maybe_unused]]
        const auto written = ::pwrite(write.file, write.bytes, write.size / 1024 * 512, write.offset);
    std::raise(SIGKILL);
    std::abort();
}
