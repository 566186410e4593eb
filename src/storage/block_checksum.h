// A checksum of every byte of a file, kept up with its writes a block at a time, so that a copy of the file that is not
// the whole one that the checksum was taken of can be told before it is used.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// That of each block, seeded by its place, summed over the file: a write hashes only the blocks that it changes, and a
// file made of blocks of two versions, as a copy taken in the middle of a write, matches neither. It holds what the
// file's own writes left, and never takes in bytes that another program wrote to the file in the meantime.
class BlockChecksum
{
public:
    // What a write or a resize makes of the checksum, worked out before the file is changed.
    class Change
    {
        friend class BlockChecksum;

        sqlite3_int64 m_size = 0;
        std::size_t m_first = 0;
        // Of the blocks from the first on, those that the change replaces and those that it leaves.
        std::size_t m_replaced = 0;
        std::vector<std::uint64_t> m_hashes;
    };

    // Of all of a file that SQLite's own disk has open. Nothing when it cannot be read.
    static std::optional<BlockChecksum> of(sqlite3_file *file);

    // Before the bytes are written to the file at the offset. What they leave of a block that they cover only partly is
    // read from the file, and has to be what the checksum holds of it; what lies between the end of the file and them
    // is a hole, which reads as zeros. Nothing when a block cannot be read or holds something else, as when another
    // program wrote to it, and the checksum then no longer tells what the file's own writes left.
    std::optional<Change> writing(sqlite3_file *file, const void *bytes, int size, sqlite3_int64 offset) const;
    // Before the file is cut or grown to the size; the same.
    std::optional<Change> resizing(sqlite3_file *file, sqlite3_int64 size) const;
    // Once the change has been made to the file.
    void apply(const Change &change);

    // Whether the bytes read from the file at the offset hold, in each block that they cover whole, what the file's own
    // writes left there.
    bool holds(const void *bytes, int size, sqlite3_int64 offset) const;

    // The size and the sum, of one width, so that a note written over another leaves nothing of it.
    std::string note() const;

private:
    // The blocks from `first` up to `end` that a change leaves the file of that size with, from the bytes written and,
    // around them, what the file held before, up to the size that it had.
    std::optional<Change> changing(sqlite3_file *file, sqlite3_int64 first, sqlite3_int64 end, sqlite3_int64 size,
                                   const char *written = nullptr, sqlite3_int64 writtenAt = 0,
                                   sqlite3_int64 writtenSize = 0) const;

    sqlite3_int64 m_size = 0;
    std::vector<std::uint64_t> m_blocks;
    std::uint64_t m_sum = 0;
};
