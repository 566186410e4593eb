#include "storage/marked_disk.h"

#include "storage/connection.h"
#include "storage/wrapped_disk.h"

#include <xxhash.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

sqlite3_vfs *systemDisk = nullptr;
sqlite3_vfs disk;

// The checksum is that of each block, seeded by its place, summed over the file, so that a write hashes only the blocks
// that it changes, and a file made of blocks of two versions, as a copy taken in the middle of a write, matches
// neither.
constexpr sqlite3_int64 blockSize = 4096;
// At once, when the whole file is read.
constexpr sqlite3_int64 blocksRead = 256;
// What a file opened through the disk is asked, as a control of SQLite's files, for whether it matched its note.
constexpr int askedWhetherAsNoted = 0x646f6401;

struct Checksum
{
    sqlite3_int64 size = 0;
    std::vector<XXH64_hash_t> blocks;
    XXH64_hash_t sum = 0;
};

XXH64_hash_t hashOf(const char *bytes, sqlite3_int64 size, std::size_t block)
{
    return XXH3_64bits_withSeed(bytes, std::size_t(size), XXH64_hash_t(block));
}

// Of all of a file open on the system's disk. Nothing when it cannot be read.
std::optional<Checksum> checksumOf(sqlite3_file *file)
{
    Checksum checksum;
    if (file->pMethods->xFileSize(file, &checksum.size) != SQLITE_OK)
        return std::nullopt;
    std::vector<char> bytes(std::size_t(blockSize * blocksRead));
    checksum.blocks.reserve(std::size_t((checksum.size + blockSize - 1) / blockSize));
    for (sqlite3_int64 at = 0; at < checksum.size; at += sqlite3_int64(bytes.size())) {
        const auto size = std::min(sqlite3_int64(bytes.size()), checksum.size - at);
        if (file->pMethods->xRead(file, bytes.data(), int(size), at) != SQLITE_OK)
            return std::nullopt;
        for (sqlite3_int64 offset = 0; offset < size; offset += blockSize) {
            const auto hash = hashOf(bytes.data() + offset, std::min(blockSize, size - offset), checksum.blocks.size());
            checksum.blocks.push_back(hash);
            checksum.sum += hash;
        }
    }
    return checksum;
}

// Of one width, so that a note written over another leaves nothing of it.
std::string noteOf(const Checksum &checksum)
{
    char note[64];
    std::snprintf(note, sizeof note, "%020lld %016llx\n", static_cast<long long>(checksum.size),
                  static_cast<unsigned long long>(checksum.sum));
    return note;
}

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

// Created as SQLite creates a journal, so that its folder is synced with it too when it is synced.
int writeFile(const std::string &path, const std::string &bytes, bool syncs)
{
    const int result =
        withFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_JOURNAL, [&](sqlite3_file *file) {
            int written = file->pMethods->xWrite(file, bytes.data(), int(bytes.size()), 0);
            if (written == SQLITE_OK)
                written = file->pMethods->xTruncate(file, sqlite3_int64(bytes.size()));
            if (written == SQLITE_OK && syncs)
                written = file->pMethods->xSync(file, SQLITE_SYNC_FULL);
            return written;
        });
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
std::optional<Checksum> checksumAsNoted(sqlite3_file *file, const std::string &note)
{
    // One without a note is not read at all.
    const auto noted = readNote(note);
    if (!noted)
        return std::nullopt;
    auto checksum = checksumOf(file);
    if (!checksum || noteOf(*checksum) != *noted)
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
    // Of the file as its writes have left it since, while that is known; the note is then written at each sync.
    std::optional<Checksum> checksum;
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

sqlite3_file *systemFile(sqlite3_file *file)
{
    return fileOf(file).wrapped.system;
}

const sqlite3_io_methods &systemMethods(sqlite3_file *file)
{
    return *systemFile(file)->pMethods;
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

// What a change to the file returned, noting a failure.
int changed(sqlite3_file *file, int result)
{
    Changes &changes = fileOf(file).changes;
    changes.isTorn = changes.isTorn || (result != SQLITE_OK && changes.isMarked);
    if (result != SQLITE_OK)
        forgetChecksum(changes);
    return result;
}

// Hashes again the blocks from `first` up to `end` that a change has left the file of that size with, the bytes
// written taken as they are and the rest read back from the file. False when they cannot be read.
bool rehash(sqlite3_file *file, sqlite3_int64 first, sqlite3_int64 end, sqlite3_int64 size,
            const char *written = nullptr, sqlite3_int64 writtenAt = 0, sqlite3_int64 writtenSize = 0)
{
    Checksum &checksum = *fileOf(file).changes.checksum;
    for (auto block = first; block < std::min(end, sqlite3_int64(checksum.blocks.size())); ++block)
        checksum.sum -= checksum.blocks[std::size_t(block)];
    checksum.blocks.resize(std::size_t((size + blockSize - 1) / blockSize));
    checksum.size = size;
    std::vector<char> read;
    for (auto block = first; block < std::min(end, sqlite3_int64(checksum.blocks.size())); ++block) {
        const sqlite3_int64 start = block * blockSize;
        const sqlite3_int64 length = std::min(blockSize, size - start);
        const char *bytes = nullptr;
        if (written && start >= writtenAt && start + length <= writtenAt + writtenSize) {
            bytes = written + (start - writtenAt);
        } else {
            read.resize(std::size_t(blockSize));
            if (systemMethods(file).xRead(systemFile(file), read.data(), int(length), start) != SQLITE_OK)
                return false;
            bytes = read.data();
        }
        checksum.blocks[std::size_t(block)] = hashOf(bytes, length, std::size_t(block));
        checksum.sum += checksum.blocks[std::size_t(block)];
    }
    return true;
}

int closeFile(sqlite3_file *file)
{
    const int result = systemMethods(file).xClose(systemFile(file));
    std::destroy_at(&fileOf(file).changes);
    return result;
}

int write(sqlite3_file *file, const void *bytes, int size, sqlite3_int64 offset)
{
    if (const int marked = markChange(file); marked != SQLITE_OK)
        return marked;
    const int result = changed(file, systemMethods(file).xWrite(systemFile(file), bytes, size, offset));
    if (Changes &changes = fileOf(file).changes; result == SQLITE_OK && changes.checksum) {
        const sqlite3_int64 end = offset + size;
        if (!rehash(file, std::min(offset, changes.checksum->size) / blockSize, (end + blockSize - 1) / blockSize,
                    std::max(changes.checksum->size, end), static_cast<const char *>(bytes), offset, size))
            forgetChecksum(changes);
    }
    return result;
}

int truncate(sqlite3_file *file, sqlite3_int64 size)
{
    if (const int marked = markChange(file); marked != SQLITE_OK)
        return marked;
    const int result = changed(file, systemMethods(file).xTruncate(systemFile(file), size));
    if (Changes &changes = fileOf(file).changes; result == SQLITE_OK && changes.checksum) {
        const sqlite3_int64 before = changes.checksum->size;
        if (!rehash(file, std::min(size, before) / blockSize, (std::max(size, before) + blockSize - 1) / blockSize,
                    size))
            forgetChecksum(changes);
    }
    return result;
}

// SQLite syncs the file once a commit has written all of its pages, or an undone one has put back what they held: the
// file is whole again, and noted so. The note is not synced, as a power cut that takes it back leaves a note that does
// not match, and the look-ups are only filled anew. A mark that cannot be removed stays, and only makes the file count
// as torn.
int sync(sqlite3_file *file, int flags)
{
    const int result = changed(file, systemMethods(file).xSync(systemFile(file), flags));
    if (Changes &synced = fileOf(file).changes; result == SQLITE_OK && synced.isMarked && !synced.isTorn) {
        if (synced.checksum && writeFile(synced.note, noteOf(*synced.checksum), false) != SQLITE_OK)
            forgetChecksum(synced);
        systemDisk->xDelete(systemDisk, synced.mark.c_str(), 0);
        synced.isMarked = false;
    }
    return result;
}

int fileControl(sqlite3_file *file, int operation, void *argument)
{
    if (operation != askedWhetherAsNoted)
        return systemMethods(file).xFileControl(systemFile(file), operation, argument);
    *static_cast<int *>(argument) = fileOf(file).changes.wasAsNoted ? 1 : 0;
    return SQLITE_OK;
}

const sqlite3_io_methods methods = [] {
    sqlite3_io_methods marking = passingMethods();
    marking.xClose = closeFile;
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

bool MarkedDisk::noteWhole(const QString &path)
{
    name();
    const std::string note = noteOf(path).toStdString();
    systemDisk->xDelete(systemDisk, note.c_str(), 0);
    std::optional<Checksum> checksum;
    withFile(path.toStdString(), SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, [&](sqlite3_file *file) {
        checksum = checksumOf(file);
        return SQLITE_OK;
    });
    if (checksum && writeFile(note, ::noteOf(*checksum), true) == SQLITE_OK)
        return true;
    systemDisk->xDelete(systemDisk, note.c_str(), 0);
    return false;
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
