// Where the log of a file in WAL mode ends, read from the log itself: what a note of it can be checked against, also
// after a power cut, which may leave a file's size and times as they were before its last writes.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct LogEnd
{
    // The log's header, which SQLite writes anew with new salts whenever it starts the log again from its start.
    QByteArray header;
    // How many frames the log holds up to its last commit, counted from 1, and the header of that last frame, which
    // ends with the checksum of every frame before it.
    int frames = 0;
    QByteArray lastFrame;

    bool operator==(const LogEnd &) const = default;
};

namespace LogEnds {

// The log as SQLite would read it after a crash: up to the last commit of frames whose salts and checksums follow on
// from each other. Nothing when the log cannot be read; no frames when it holds no commit.
std::optional<LogEnd> read(const QString &logPath);
// The same, once a commit has told how many frames the log holds, without reading the frames before.
std::optional<LogEnd> readAt(const QString &logPath, int frames);

} // namespace LogEnds
