// A checksum of every byte of a file, kept up with its writes a block at a time, so that a copy of the file that is not
// the whole one that the checksum was taken of can be told before it is used.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// That of each block, seeded by its place, summed over the file: a write hashes only the blocks that it changes, and a
// file made of blocks of two versions, as a copy taken in the middle of a write, matches neither.
class BlockChecksum
{
public:
    // Of all of a file that SQLite's own disk has open. Nothing when it cannot be read.
    static std::optional<BlockChecksum> of(sqlite3_file *file);

    // Once the bytes have been written to the file at the offset. False when what they leave of a block cannot be read
    // back, and the checksum no longer tells what the file holds.
    bool wrote(sqlite3_file *file, const void *bytes, int size, sqlite3_int64 offset);
    // Once the file has been cut or grown to the size; the same.
    bool resized(sqlite3_file *file, sqlite3_int64 size);

    // The size and the sum, of one width, so that a note written over another leaves nothing of it.
    std::string note() const;

private:
    bool rehash(sqlite3_file *file, sqlite3_int64 first, sqlite3_int64 end, sqlite3_int64 size,
                const char *written = nullptr, sqlite3_int64 writtenAt = 0, sqlite3_int64 writtenSize = 0);

    sqlite3_int64 m_size = 0;
    std::vector<std::uint64_t> m_blocks;
    std::uint64_t m_sum = 0;
};
