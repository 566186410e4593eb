// The disk that the look-ups kept beside the file are written through, so that a crash or a power cut in the middle of
// writing them can be told afterwards, and a copy of them that is not whole, whatever made it so, before it is used.
#pragma once

#include <QString>

#include <string>

class Connection;

namespace MarkedDisk {

// SQLite's name for it, to be given as the `vfs` of a file's URI. It writes through the disk that SQLite used by
// default when it was first asked for. Throws when SQLite refuses it.
const char *name();

// Stands on the disk before the first page of a change is written to a file opened through it, and is removed, with
// its folder synced, once the file has reached the disk whole again, at its next sync.
QString markOf(const QString &path);

// Beside a file opened through it: the size and the checksum of every byte of the file as its own writes left it, from
// the note that it opened with, or from nothing when it opened empty. It is noted, synced, at each sync that leaves the
// file whole, before the mark goes, and again as the file is closed whole; never from what the disk holds, which
// another program may have written to meanwhile. A file whose bytes do not give what its note holds, such as a copy
// taken while it was written, or one that another program cut short or edited, is not the whole one that the note was
// made of, whatever order the files were copied or put back in.
QString noteOf(const QString &path);
// Whether the file matches its note, reading all of it, as opening it through the disk does.
bool isAsNoted(const QString &path);
// Whether the file that the schema of the connection has open through the disk matched its note as it was opened.
bool openedAsNoted(Connection &db, const std::string &schema);
// Whether the system has failed a call on that file since it was opened, such as a read of a share that has gone.
bool hasFailed(Connection &db, const std::string &schema);

} // namespace MarkedDisk
