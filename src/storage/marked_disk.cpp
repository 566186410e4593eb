#include "storage/marked_disk.h"

#include "storage/block_checksum.h"
#include "storage/connection.h"
#include "storage/wrapped_disk.h"

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

sqlite3_vfs *systemDisk = nullptr;
sqlite3_vfs disk;

// What a file opened through the disk is asked, as a control of SQLite's files, for whether it matched its note, and
// whether the system has failed a call on it.
constexpr int askedWhetherAsNoted = 0x646f6401;
constexpr int askedWhetherFailed = 0x646f6402;

// Opened on the system's disk for the use, which tells what came of it. A file that fails to open is not used.
template <typename Use>
int withFile(const std::string &path, int flags, Use use)
{
    // Zeroed, as SQLite's own are, so that a file that failed to open has no methods.
    const auto memory = std::make_unique<char[]>(std::size_t(systemDisk->szOsFile));
    auto *file = reinterpret_cast<sqlite3_file *>(memory.get());
    int result = systemDisk->xOpen(systemDisk, path.c_str(), file, flags, nullptr);
    if (result == SQLITE_OK)
        result = use(file);
    if (file->pMethods)
        file->pMethods->xClose(file);
    return result;
}

// Synced. One that is made, or whose name has to reach the disk however it was left there, is made as SQLite makes a
// journal, so that its folder is synced with it and names it after a power cut; one that is there already is otherwise
// only written over.
int writeFile(const std::string &path, const std::string &bytes, bool syncsFolder = false)
{
    const auto write = [&](sqlite3_file *file) {
        int written = file->pMethods->xWrite(file, bytes.data(), int(bytes.size()), 0);
        if (written == SQLITE_OK)
            written = file->pMethods->xTruncate(file, sqlite3_int64(bytes.size()));
        if (written == SQLITE_OK)
            written = file->pMethods->xSync(file, SQLITE_SYNC_FULL);
        return written;
    };
    int result =
        syncsFolder ? SQLITE_CANTOPEN : withFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MAIN_JOURNAL, write);
    if (result == SQLITE_CANTOPEN)
        result = withFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_JOURNAL, write);
    return result == SQLITE_OK ? SQLITE_OK : SQLITE_IOERR_WRITE;
}

std::optional<std::string> readNote(const std::string &path)
{
    std::string note(64, '\0');
    const int result = withFile(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_JOURNAL, [&](sqlite3_file *file) {
        sqlite3_int64 size = 0;
        if (const int sized = file->pMethods->xFileSize(file, &size); sized != SQLITE_OK)
            return sized;
        if (size > sqlite3_int64(note.size()))
            return SQLITE_CORRUPT;
        note.resize(std::size_t(size));
        return file->pMethods->xRead(file, note.data(), int(size), 0);
    });
    return result == SQLITE_OK ? std::optional(note) : std::nullopt;
}

// Whether the file open on the system's disk is the one that its note was made of, and its checksum when it is.
std::optional<BlockChecksum> checksumAsNoted(sqlite3_file *file, const std::string &note)
{
    // One without a note is not read at all.
    const auto noted = readNote(note);
    if (!noted)
        return std::nullopt;
    auto checksum = BlockChecksum::of(file);
    if (!checksum || checksum->note() != *noted)
        return std::nullopt;
    return checksum;
}

struct Changes
{
    // Empty but for a database.
    std::string mark;
    std::string note;
    // Whether the mark is known to be on the disk.
    bool isMarked = false;
    // Once a change failed to be written or synced, when the mark stays for good.
    bool isTorn = false;
    // Whether the file was the one that its note was made of as it opened.
    bool wasAsNoted = false;
    // Once the system has failed a call on the file, to read it as well as to change it.
    bool hasFailed = false;
    // Of the file as its writes have left it since, while that is known; the note is then written at each sync.
    std::optional<BlockChecksum> checksum;
};

struct File
{
    WrappedFile wrapped;
    Changes changes;
};

File &fileOf(sqlite3_file *file)
{
    return *reinterpret_cast<File *>(file);
}

// Its note no longer tells what the file holds, and none is written again while the file stays open.
void forgetChecksum(Changes &changes)
{
    if (!changes.checksum)
        return;
    changes.checksum.reset();
    systemDisk->xDelete(systemDisk, changes.note.c_str(), 0);
}

// Before anything of the file is changed, on the disk with its folder, so that it outlasts a power cut. A write fails
// when its mark cannot be made, and the file is left alone.
int markChange(sqlite3_file *file)
{
    Changes &changes = fileOf(file).changes;
    if (changes.mark.empty() || changes.isMarked)
        return SQLITE_OK;
    const int result = writeFile(changes.mark, "1", true);
    changes.isMarked = result == SQLITE_OK;
    return result;
}

// Bytes of the file that its own writes did not leave there were found: it counts as failed, so that what it holds is
// given up rather than read unchecked from then on.
void forgetFoundChange(Changes &changes)
{
    forgetChecksum(changes);
    changes.hasFailed = true;
}

// What a call on the file returned, noting a failure. A lock that another connection holds is none.
int noted(sqlite3_file *file, int result)
{
    fileOf(file).changes.hasFailed = fileOf(file).changes.hasFailed || (result != SQLITE_OK && result != SQLITE_BUSY);
    return result;
}

// What a change to the file returned, noting a failure.
int changed(sqlite3_file *file, int result)
{
    Changes &changes = fileOf(file).changes;
    noted(file, result);
    changes.isTorn = changes.isTorn || (result != SQLITE_OK && changes.isMarked);
    if (result != SQLITE_OK)
        forgetChecksum(changes);
    return result;
}

// A file closed whole on the disk is noted, synced, so that a power cut soon after does not take the note back. The
// note is that of the file's own writes, and what the disk holds is not read again for it: bytes that another program
// wrote there in the meantime would then count as the file's own.
int closeFile(sqlite3_file *file)
{
    if (const Changes &changes = fileOf(file).changes;
        changes.checksum && !changes.isMarked && !changes.isTorn
        && writeFile(changes.note, changes.checksum->note()) != SQLITE_OK)
        systemDisk->xDelete(systemDisk, changes.note.c_str(), 0);
    const int result = systemMethods(file).xClose(systemFile(file));
    std::destroy_at(&fileOf(file).changes);
    return result;
}

// A block read whole has to hold what the file's own writes left there, or it fails to be read: another program's
// bytes, or a read that the system cut short, would otherwise answer as the file's. Its note then goes too.
int read(sqlite3_file *file, void *bytes, int size, sqlite3_int64 offset)
{
    int result = systemMethods(file).xRead(systemFile(file), bytes, size, offset);
    if (Changes &changes = fileOf(file).changes; (result == SQLITE_OK || result == SQLITE_IOERR_SHORT_READ)
                                                 && changes.checksum && !changes.checksum->holds(bytes, size, offset)) {
        forgetChecksum(changes);
        result = SQLITE_IOERR_READ;
    }
    return noted(file, result);
}

int fileSize(sqlite3_file *file, sqlite3_int64 *size)
{
    return noted(file, systemMethods(file).xFileSize(systemFile(file), size));
}

int lock(sqlite3_file *file, int level)
{
    return noted(file, systemMethods(file).xLock(systemFile(file), level));
}

int write(sqlite3_file *file, const void *bytes, int size, sqlite3_int64 offset)
{
    if (const int marked = markChange(file); marked != SQLITE_OK)
        return marked;
    Changes &changes = fileOf(file).changes;
    std::optional<BlockChecksum::Change> change;
    if (changes.checksum) {
        change = changes.checksum->writing(systemFile(file), bytes, size, offset);
        if (!change)
            forgetFoundChange(changes);
    }
    const int result = changed(file, systemMethods(file).xWrite(systemFile(file), bytes, size, offset));
    if (result == SQLITE_OK && change && changes.checksum)
        changes.checksum->apply(*change);
    return result;
}

int truncate(sqlite3_file *file, sqlite3_int64 size)
{
    if (const int marked = markChange(file); marked != SQLITE_OK)
        return marked;
    Changes &changes = fileOf(file).changes;
    std::optional<BlockChecksum::Change> change;
    if (changes.checksum) {
        change = changes.checksum->resizing(systemFile(file), size);
        if (!change)
            forgetFoundChange(changes);
    }
    const int result = changed(file, systemMethods(file).xTruncate(systemFile(file), size));
    if (result == SQLITE_OK && change && changes.checksum)
        changes.checksum->apply(*change);
    return result;
}

// SQLite syncs the file once a commit has written all of its pages, or an undone one has put back what they held: the
// file is whole again, and noted so, synced, before its mark goes, and the mark's going is synced with its folder. A
// power cut at any moment after the commit then leaves the file as its note tells, without a mark, and a cut before
// leaves the mark. A mark that cannot be removed stays, and only makes the file count as torn.
int sync(sqlite3_file *file, int flags)
{
    const int result = changed(file, systemMethods(file).xSync(systemFile(file), flags));
    if (Changes &synced = fileOf(file).changes; result == SQLITE_OK && synced.isMarked && !synced.isTorn) {
        if (synced.checksum && writeFile(synced.note, synced.checksum->note()) != SQLITE_OK)
            forgetChecksum(synced);
        systemDisk->xDelete(systemDisk, synced.mark.c_str(), 1);
        synced.isMarked = false;
    }
    return result;
}

int fileControl(sqlite3_file *file, int operation, void *argument)
{
    const Changes &changes = fileOf(file).changes;
    if (operation == askedWhetherAsNoted)
        *static_cast<int *>(argument) = changes.wasAsNoted ? 1 : 0;
    else if (operation == askedWhetherFailed)
        *static_cast<int *>(argument) = changes.hasFailed ? 1 : 0;
    else
        return systemMethods(file).xFileControl(systemFile(file), operation, argument);
    return SQLITE_OK;
}

const sqlite3_io_methods methods = [] {
    sqlite3_io_methods marking = passingMethods();
    marking.xClose = closeFile;
    marking.xRead = read;
    marking.xFileSize = fileSize;
    marking.xLock = lock;
    marking.xWrite = write;
    marking.xTruncate = truncate;
    marking.xSync = sync;
    marking.xFileControl = fileControl;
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
    // A mark left by an earlier process is made again before the first change, in case it never reached the disk.
    Changes &changes = *std::construct_at(&opened.changes);
    if (name && (flags & SQLITE_OPEN_MAIN_DB) != 0) {
        const QString path = QString::fromUtf8(name);
        changes.mark = MarkedDisk::markOf(path).toStdString();
        changes.note = MarkedDisk::noteOf(path).toStdString();
        if (result == SQLITE_OK)
            changes.checksum = checksumAsNoted(opened.wrapped.system, changes.note);
        changes.wasAsNoted = changes.checksum.has_value();
        // One that is being made, such as a copy, holds nothing yet that another program could have put there, and is
        // noted by what its writes leave.
        if (sqlite3_int64 size = -1;
            result == SQLITE_OK && !changes.checksum
            && opened.wrapped.system->pMethods->xFileSize(opened.wrapped.system, &size) == SQLITE_OK && size == 0)
            changes.checksum = BlockChecksum::of(opened.wrapped.system);
    }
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

QString MarkedDisk::noteOf(const QString &path)
{
    return path + "-sum";
}

bool MarkedDisk::isAsNoted(const QString &path)
{
    name();
    bool isAsNoted = false;
    withFile(path.toStdString(), SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, [&](sqlite3_file *file) {
        isAsNoted = checksumAsNoted(file, noteOf(path).toStdString()).has_value();
        return SQLITE_OK;
    });
    return isAsNoted;
}

bool MarkedDisk::openedAsNoted(Connection &db, const std::string &schema)
{
    int isAsNoted = 0;
    return db.controlFile(schema, askedWhetherAsNoted, &isAsNoted) == SQLITE_OK && isAsNoted == 1;
}

bool MarkedDisk::hasFailed(Connection &db, const std::string &schema)
{
    int hasFailed = 0;
    return db.controlFile(schema, askedWhetherFailed, &hasFailed) == SQLITE_OK && hasFailed == 1;
}
