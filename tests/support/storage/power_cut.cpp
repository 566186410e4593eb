#include "support/storage/power_cut.h"

#include "storage/wrapped_disk.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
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

// A file or a folder, whatever names it now: a rename or a removal leaves its bytes as they were.
using Node = std::pair<dev_t, ino_t>;

Node nodeOf(const struct stat &status)
{
    return {status.st_dev, status.st_ino};
}

std::optional<Node> nodeAt(const std::string &path)
{
    struct stat status{};
    return ::stat(path.c_str(), &status) == 0 ? std::optional(nodeOf(status)) : std::nullopt;
}

// The files that a folder names, as the disk holds it.
using Names = std::map<std::string, Node>;

struct Folder
{
    std::string path;
    // As it stood when this process first looked into it, or when it was last synced. Whatever it names since, by a
    // file made, a rename or a removal, is only in the system's cache.
    Names synced;
};

// SQLite serves the databases of a process from several threads.
std::recursive_mutex guard;
// Temporary files are left out: nobody reads them after.
std::map<Node, Unsynced> unsyncedFiles;
std::map<Node, Folder> folders;
sqlite3_vfs *systemDisk = nullptr;

struct File
{
    WrappedFile wrapped;
    // SQLite keeps the name until it closes the file. Null for a temporary one.
    const char *name;
    Node node;
    // As SQLite's disk does for a journal or a log that it makes: the first sync of the file syncs its folder too.
    bool syncsFolder;
};

File &fileOf(sqlite3_file *file)
{
    return *reinterpret_cast<File *>(file);
}

std::string folderOf(const std::string &name)
{
    const auto folder = std::filesystem::path(name).parent_path();
    return folder.empty() ? "." : folder.string();
}

Names namesIn(const std::string &folder)
{
    Names names;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
        if (const auto node = nodeAt(entry.path().string()); node && entry.is_regular_file(error))
            names.emplace(entry.path().filename().string(), *node);
    }
    return names;
}

// The folder of the file, as the disk holds it, which the first look into it takes to be as the system shows it.
void noteFolderOf(const std::string &name)
{
    const std::string folder = folderOf(name);
    if (const auto node = nodeAt(folder); node && !folders.contains(*node))
        folders[*node] = {.path = folder, .synced = namesIn(folder)};
}

// Every file that the folder names from now on outlasts a power cut as a file, whatever of its bytes do, and those that
// it no longer names stay gone.
void noteFolderSynced(const Node &node)
{
    if (const auto folder = folders.find(node); folder != folders.end())
        folder->second.synced = namesIn(folder->second.path);
}

void noteFolderSynced(const std::string &folder)
{
    if (const auto node = nodeAt(folder))
        noteFolderSynced(*node);
}

// All that the system was given of the file is on the disk.
void noteFileSynced(const Node &node, sqlite3_int64 size)
{
    if (const auto unsynced = unsyncedFiles.find(node); unsynced != unsyncedFiles.end())
        unsynced->second = {.syncedSize = size};
}

// As the disk holds it. SQLite's disk tells a file of one byte as empty, as it may write that byte itself into a new
// database, but a file of one byte that the till wrote, such as a mark, has to keep it.
int sizeOf(const char *name, sqlite3_int64 *size)
{
    std::error_code error;
    *size = sqlite3_int64(std::filesystem::file_size(name, error));
    return error ? SQLITE_IOERR_FSTAT : SQLITE_OK;
}

// Keeps whatever of [offset, end) the file holds now. SQLite's error when it cannot.
int keepBeforeChange(sqlite3_file *file, sqlite3_int64 offset, sqlite3_int64 end)
{
    const char *name = fileOf(file).name;
    sqlite3_int64 size = 0;
    if (!name)
        return SQLITE_OK;
    if (const int result = sizeOf(name, &size); result != SQLITE_OK)
        return result;
    end = std::min(end, size);
    if (end <= offset)
        return SQLITE_OK;
    Overwritten kept{.offset = offset, .bytes = std::string(std::size_t(end - offset), '\0')};
    const int result = systemMethods(file).xRead(systemFile(file), kept.bytes.data(), int(kept.bytes.size()), offset);
    if (result == SQLITE_OK)
        unsyncedFiles[fileOf(file).node].changes.push_back(std::move(kept));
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
    File &synced = fileOf(file);
    if (synced.name && result == SQLITE_OK) {
        result = sizeOf(synced.name, &size);
        noteFileSynced(synced.node, size);
        if (std::exchange(synced.syncsFolder, false))
            noteFolderSynced(folderOf(synced.name));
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
    // Before the file is made, so that a power cut cannot come between its making and its noting.
    const std::lock_guard lock(guard);
    File &opened = fileOf(file);
    opened.wrapped.system = reinterpret_cast<sqlite3_file *>(&opened + 1);
    constexpr int lasting = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL;
    opened.name = (flags & lasting) != 0 ? name : nullptr;
    constexpr int syncingFolder = SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL;
    opened.syncsFolder = (flags & SQLITE_OPEN_CREATE) != 0 && (flags & syncingFolder) != 0;
    if (opened.name)
        noteFolderOf(name);
    const int result = systemDisk->xOpen(systemDisk, name, opened.wrapped.system, flags, openedFlags);
    // SQLite closes a file whose methods are set, even when opening it failed.
    opened.wrapped.base.pMethods = opened.wrapped.system->pMethods ? &methods : nullptr;
    if (result != SQLITE_OK || !opened.name)
        return result;
    const auto node = nodeAt(name);
    if (!node)
        return SQLITE_IOERR_FSTAT;
    opened.node = *node;
    if (unsyncedFiles.contains(*node))
        return result;
    // What a file that the folder named when this process first looked into it held when this process first opened it
    // is taken to be on the disk. One made since holds nothing there until it is synced.
    const auto folder = nodeAt(folderOf(name));
    if (!folder || !folders.contains(*folder))
        return SQLITE_IOERR_FSTAT;
    const Names &synced = folders[*folder].synced;
    const auto named = synced.find(std::filesystem::path(name).filename().string());
    sqlite3_int64 size = 0;
    if (named != synced.end() && named->second == *node) {
        if (const int sized = sizeOf(name, &size); sized != SQLITE_OK)
            return sized;
    }
    unsyncedFiles[*node] = {.syncedSize = size};
    return result;
}

// A file removed stays so, as a disk's journal of its folders would keep it.
int remove(sqlite3_vfs *, const char *name, int syncsFolder)
{
    const std::lock_guard lock(guard);
    if (const auto node = nodeAt(name))
        unsyncedFiles.erase(*node);
    const int result = systemDisk->xDelete(systemDisk, name, syncsFolder);
    if (result == SQLITE_OK && syncsFolder)
        noteFolderSynced(folderOf(name));
    return result;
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
    std::map<Node, std::string> paths;
    for (const auto &[node, folder] : folders) {
        for (const auto &[name, file] : namesIn(folder.path)) {
            const std::string path = folder.path + '/' + name;
            // A name that the folder did not hold on the disk, by a file made or renamed into it since.
            if (const auto synced = folder.synced.find(name); synced == folder.synced.end() || synced->second != file)
                ::unlink(path.c_str());
            else
                paths[file] = path;
        }
    }
    for (const auto &[node, unsynced] : unsyncedFiles) {
        const auto path = paths.find(node);
        if (path == paths.end())
            continue;
        const int file = ::open(path->second.c_str(), O_WRONLY);
        if (file < 0)
            continue;
        for (auto change = unsynced.changes.rbegin(); change != unsynced.changes.rend(); ++change) [[maybe_unused]]
            const auto written = ::pwrite(file, change->bytes.data(), change->bytes.size(), change->offset);
        [[maybe_unused]] const int truncated = ::ftruncate(file, unsynced.syncedSize);
        ::close(file);
    }
    // The note of the session that has a copy of the look-ups in use, beside it, is kept as the till last wrote it,
    // and the system starts anew.
    for (const auto &[node, path] : paths) {
        if (path.ends_with("-lookups-open.json"))
            noteNewStart(path);
    }
    // In whole sectors.
    if (tears) [[maybe_unused]]
        const auto written = ::pwrite(write.file, write.bytes, write.size / 1024 * 512, write.offset);
    std::raise(SIGKILL);
    std::abort();
}

// The till syncs some files and folders itself, outside SQLite, as a clean close does the copy that it keeps and the
// folder that names it.
extern "C" int fsync(int file) // NOLINT(readability-inconsistent-declaration-parameter-name)
{
    const int result = int(::syscall(SYS_fsync, file));
    if (struct stat status{}; result == 0 && systemDisk && ::fstat(file, &status) == 0) {
        const std::lock_guard lock(guard);
        if (S_ISDIR(status.st_mode))
            noteFolderSynced(nodeOf(status));
        else
            noteFileSynced(nodeOf(status), sqlite3_int64(status.st_size));
    }
    return result;
}
