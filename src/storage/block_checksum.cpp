#include "storage/block_checksum.h"

#include <xxhash.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr sqlite3_int64 blockSize = 4096;
// At once, when the whole file is read.
constexpr sqlite3_int64 blocksRead = 256;

std::uint64_t hashOf(const char *bytes, sqlite3_int64 size, std::size_t block)
{
    return XXH3_64bits_withSeed(bytes, std::size_t(size), XXH64_hash_t(block));
}

sqlite3_int64 blocksOf(sqlite3_int64 size)
{
    return (size + blockSize - 1) / blockSize;
}

} // namespace

std::optional<BlockChecksum> BlockChecksum::of(sqlite3_file *file)
{
    BlockChecksum checksum;
    if (file->pMethods->xFileSize(file, &checksum.m_size) != SQLITE_OK)
        return std::nullopt;
    std::vector<char> bytes(std::size_t(blockSize * blocksRead));
    checksum.m_blocks.reserve(std::size_t(blocksOf(checksum.m_size)));
    for (sqlite3_int64 at = 0; at < checksum.m_size; at += sqlite3_int64(bytes.size())) {
        const auto size = std::min(sqlite3_int64(bytes.size()), checksum.m_size - at);
        if (file->pMethods->xRead(file, bytes.data(), int(size), at) != SQLITE_OK)
            return std::nullopt;
        for (sqlite3_int64 offset = 0; offset < size; offset += blockSize) {
            const auto hash =
                hashOf(bytes.data() + offset, std::min(blockSize, size - offset), checksum.m_blocks.size());
            checksum.m_blocks.push_back(hash);
            checksum.m_sum += hash;
        }
    }
    return checksum;
}

bool BlockChecksum::wrote(sqlite3_file *file, const void *bytes, int size, sqlite3_int64 offset)
{
    const sqlite3_int64 end = offset + size;
    return rehash(file, std::min(offset, m_size) / blockSize, blocksOf(end), std::max(m_size, end),
                  static_cast<const char *>(bytes), offset, size);
}

bool BlockChecksum::resized(sqlite3_file *file, sqlite3_int64 size)
{
    return rehash(file, std::min(size, m_size) / blockSize, blocksOf(std::max(size, m_size)), size);
}

std::string BlockChecksum::note() const
{
    char note[64];
    std::snprintf(note, sizeof note, "%020lld %016llx\n", static_cast<long long>(m_size),
                  static_cast<unsigned long long>(m_sum));
    return note;
}

// Hashes again the blocks from `first` up to `end` that a change has left the file of that size with, the bytes
// written taken as they are and the rest read back from the file.
bool BlockChecksum::rehash(sqlite3_file *file, sqlite3_int64 first, sqlite3_int64 end, sqlite3_int64 size,
                           const char *written, sqlite3_int64 writtenAt, sqlite3_int64 writtenSize)
{
    for (auto block = first; block < std::min(end, sqlite3_int64(m_blocks.size())); ++block)
        m_sum -= m_blocks[std::size_t(block)];
    m_blocks.resize(std::size_t(blocksOf(size)));
    m_size = size;
    std::vector<char> read;
    for (auto block = first; block < std::min(end, sqlite3_int64(m_blocks.size())); ++block) {
        const sqlite3_int64 start = block * blockSize;
        const sqlite3_int64 length = std::min(blockSize, size - start);
        const char *bytes = nullptr;
        if (written && start >= writtenAt && start + length <= writtenAt + writtenSize) {
            bytes = written + (start - writtenAt);
        } else {
            read.resize(std::size_t(blockSize));
            if (file->pMethods->xRead(file, read.data(), int(length), start) != SQLITE_OK)
                return false;
            bytes = read.data();
        }
        m_blocks[std::size_t(block)] = hashOf(bytes, length, std::size_t(block));
        m_sum += m_blocks[std::size_t(block)];
    }
    return true;
}
