// A file system under SQLite that can lose its power: whatever was written to a file since it was last synced is
// then gone, as it would be from a disk's cache.
#pragma once

#include <sys/types.h>

#include <cstddef>

// The write that the power cut interrupts, on its way to the disk.
struct WriteInProgress
{
    int file = -1;
    const void *bytes = nullptr;
    std::size_t size = 0;
    off_t offset = 0;
};

// Stands in for the default file system of SQLite in this process, before any database is opened.
void installPowerCutDisk();

// Throws every write since the last sync of each file away and ends the process. A torn write leaves the first half of
// the one in progress on the disk.
[[noreturn]] void cutPower(const WriteInProgress &write, bool tears);
