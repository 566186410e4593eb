// The disk that the look-ups kept beside the file are written through, so that a crash or a power cut in the middle of
// writing them can be told afterwards.
#pragma once

#include <QString>

namespace MarkedDisk {

// SQLite's name for it, to be given as the `vfs` of a file's URI. It writes through the disk that SQLite used by
// default when it was first asked for. Throws when SQLite refuses it.
const char *name();

// Stands on the disk before the first page of a change is written to a file opened through it, and is removed once the
// file has reached the disk whole again, at its next sync.
QString markOf(const QString &path);

} // namespace MarkedDisk
