/*
 * Keeps one hash for each 4096-byte block of a file and the sum of them, so that a write costs
 * only the blocks it touches. of() reads the whole file once. After that a caller gets a Change
 * from writing() or resizing(), alters the file, and then passes the Change to apply(). The order
 * matters, because working out a Change may read what a partly covered block held before, and the
 * object describes the old file until apply() runs.
 */
#include "storage/block_checksum.h"

#include <xxhash.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr sqlite3_int64 blockSize = 4096;
// At once, when the whole file is read.
constexpr sqlite3_int64 blocksRead = 256;

// The block's index is the seed, so equal blocks in different places hash differently and swapping
// two blocks changes the sum.
std::uint64_t hashOf(const char *bytes, sqlite3_int64 size, std::size_t block)
{
    return XXH3_64bits_withSeed(bytes, std::size_t(size), XXH64_hash_t(block));
}

// Rounds up: 4096 bytes take one block, 4097 take two and an empty file takes none.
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
    // The buffer holds a whole number of blocks, so each read starts on a block boundary and only
    // the last one can be short.
    for (sqlite3_int64 at = 0; at < checksum.m_size; at += sqlite3_int64(bytes.size())) {
        const auto size = std::min(sqlite3_int64(bytes.size()), checksum.m_size - at);
        if (file->pMethods->xRead(file, bytes.data(), int(size), at) != SQLITE_OK)
            return std::nullopt;
        for (sqlite3_int64 offset = 0; offset < size; offset += blockSize) {
            // The number of hashes so far is the index of the block about to be added.
            const auto hash =
                hashOf(bytes.data() + offset, std::min(blockSize, size - offset), checksum.m_blocks.size());
            checksum.m_blocks.push_back(hash);
            checksum.m_sum += hash;
        }
    }
    return checksum;
}

std::optional<BlockChecksum::Change> BlockChecksum::writing(sqlite3_file *file, const void *bytes, int size,
                                                            sqlite3_int64 offset) const
{
    const sqlite3_int64 end = offset + size;
    // A write past the end starts from where the file ended, since a short last block grows too:
    // with 5000 bytes held and 100 written at 12288, blocks 1 to 3 are hashed again.
    return changing(file, std::min(offset, m_size) / blockSize, blocksOf(end), std::max(m_size, end),
                    static_cast<const char *>(bytes), offset, size);
}

std::optional<BlockChecksum::Change> BlockChecksum::resizing(sqlite3_file *file, sqlite3_int64 size) const
{
    // Cutting 10000 bytes to 5000 replaces blocks 1 and 2, but only block 1 gets a new hash.
    return changing(file, std::min(size, m_size) / blockSize, blocksOf(std::max(size, m_size)), size);
}

void BlockChecksum::apply(const Change &change)
{
    // Has to come before the resize, which may drop these hashes. Unsigned arithmetic wraps
    // around, so subtracting takes back exactly what was added.
    for (std::size_t block = change.m_first; block < change.m_first + change.m_replaced; ++block)
        m_sum -= m_blocks[block];
    m_blocks.resize(std::size_t(blocksOf(change.m_size)));
    m_size = change.m_size;
    for (std::size_t at = 0; at < change.m_hashes.size(); ++at) {
        m_blocks[change.m_first + at] = change.m_hashes[at];
        m_sum += change.m_hashes[at];
    }
}

bool BlockChecksum::holds(const void *bytes, int size, sqlite3_int64 offset) const
{
    const auto *read = static_cast<const char *>(bytes);
    // Rounding up skips a block that begins before the bytes: at offset 100, the first one checked
    // is block 1.
    for (auto block = blocksOf(offset); block < sqlite3_int64(m_blocks.size()); ++block) {
        const sqlite3_int64 start = block * blockSize;
        const sqlite3_int64 length = std::min(blockSize, m_size - start);
        // The file's last block may be short, and counts as covered once the bytes reach the end
        // of the file.
        if (start + length > offset + size)
            break;
        if (hashOf(read + (start - offset), length, std::size_t(block)) != m_blocks[std::size_t(block)])
            return false;
    }
    return true;
}

std::string BlockChecksum::note() const
{
    char note[64];
    std::snprintf(note, sizeof note, "%020lld %016llx\n", static_cast<long long>(m_size),
                  static_cast<unsigned long long>(m_sum));
    return note;
}

std::optional<BlockChecksum::Change> BlockChecksum::changing(sqlite3_file *file, sqlite3_int64 first, sqlite3_int64 end,
                                                             sqlite3_int64 size, const char *written,
                                                             sqlite3_int64 writtenAt, sqlite3_int64 writtenSize) const
{
    Change change;
    change.m_size = size;
    change.m_first = std::size_t(first);
    // Blocks past the old end have no hash to take out: growing from two blocks to four, starting
    // at block 1, replaces one and adds two.
    change.m_replaced = std::size_t(std::max(sqlite3_int64(0), std::min(end, sqlite3_int64(m_blocks.size())) - first));
    const sqlite3_int64 writtenEnd = writtenAt + writtenSize;
    std::vector<char> block;
    std::vector<char> held;
    for (auto at = first; at < std::min(end, blocksOf(size)); ++at) {
        const sqlite3_int64 start = at * blockSize;
        const sqlite3_int64 length = std::min(blockSize, size - start);
        // Clamping leaves an empty range where the write misses this block, and also for a resize,
        // which passes no bytes.
        const sqlite3_int64 writtenFrom = std::clamp(writtenAt, start, start + length);
        const sqlite3_int64 writtenTo = std::clamp(writtenEnd, start, start + length);
        if (written && writtenFrom == start && writtenTo == start + length) {
            change.m_hashes.push_back(hashOf(written + (start - writtenAt), length, std::size_t(at)));
            continue;
        }
        block.assign(std::size_t(length), 0);
        // Read back only where the write leaves some of what the file held, and taken only once the whole block is
        // found as the file's own writes left it: another program's bytes there would otherwise count as the file's.
        const sqlite3_int64 kept = std::min(m_size, start + length) - start;
        // Zero or less is kept of a block that begins at or past the old end, so nothing is read
        // for it.
        if (kept > 0 && !(written && writtenFrom == start && writtenTo >= start + kept)) {
            // The recorded hash covers the block at its old length, so that much is read even when
            // less is kept. In a cut from 10000 bytes to 5000, all 4096 bytes of block 1 are
            // checked and 904 are kept.
            const sqlite3_int64 heldLength = std::min(blockSize, m_size - start);
            held.resize(std::size_t(heldLength));
            if (file->pMethods->xRead(file, held.data(), int(heldLength), start) != SQLITE_OK
                || hashOf(held.data(), heldLength, std::size_t(at)) != m_blocks[std::size_t(at)])
                return std::nullopt;
            std::copy_n(held.begin(), kept, block.begin());
        }
        if (written && writtenFrom < writtenTo)
            std::copy(written + (writtenFrom - writtenAt), written + (writtenTo - writtenAt),
                      block.begin() + (writtenFrom - start));
        change.m_hashes.push_back(hashOf(block.data(), length, std::size_t(at)));
    }
    return change;
}
