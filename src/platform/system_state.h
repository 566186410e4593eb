// What this program asks of the operating system about its files, its processes and its own start.
#pragma once

#include <QString>

// Tells one start of the system from the next. Empty where it cannot be told.
QString systemStartId();

// Also one that this program may not look into.
bool isProcessRunning(qint64 process);

// True once all that was written to the file is on the disk.
bool hasReachedTheDisk(const QString &path);
// True once the files that the folder names, and those it no longer names, are so on the disk. The system writes a
// folder of its own accord where it cannot be asked to.
bool hasFolderReachedTheDisk(const QString &folder);
