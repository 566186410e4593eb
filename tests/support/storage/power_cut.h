// A file system under SQLite that can lose its power: whatever was written to a file since it was last synced is
// then gone, as it would be from a disk's cache, and so is a name that a folder holds by a file made or renamed into it
// since the folder was last synced. Files are told by what they are rather than by name, so that a rename or a removal
// leaves their bytes as they were; the syncs that the till makes of files and folders outside SQLite count too.
#pragma once

#include <sys/types.h>

#include <cstddef>

// The write that the power cut interrupts, on its way to the disk. None by default.
struct WriteInProgress
{
    int file = -1;
    const void *bytes = nullptr;
    std::size_t size = 0;
    off_t offset = 0;
};

// Stands in for the default file system of SQLite in this process, before any database is opened.
void installPowerCutDisk();

// Throws away every write since the last sync of each file, and each name that a folder holds since it was last synced,
// and ends the process. The rest stays: what was synced, and what was removed. A torn write leaves the first half of
// the one in progress on the disk.
[[noreturn]] void cutPower(const WriteInProgress &write = {}, bool tears = false);
