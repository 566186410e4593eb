/*
 * Both ways of finding the end open the log and check its header first. One then walks the frames
 * in order, carrying a running checksum from the header through each frame, and remembers the last
 * commit it passed. The other jumps straight to a frame whose number is given and reads only its
 * header. Their results can be compared with ==, as both keep the same raw bytes.
 */
#include "storage/log_end.h"

#include <QFile>
#include <QtEndian>

#include <utility>

namespace {

constexpr qint64 headerSize = 32;
constexpr qint64 frameHeaderSize = 24;

quint32 numberAt(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// SQLite's running checksum over pairs of 32-bit words, in the order of bytes that the log's magic number names.
std::pair<quint32, quint32> addToChecksum(std::pair<quint32, quint32> sum, const char *bytes, qsizetype size,
                                          bool isBigEndian)
{
    auto [first, second] = sum;
    // Each sum feeds the other, so the order of the words counts, and both wrap at 32 bits. Bytes
    // beyond a multiple of 8 would be left out.
    for (qsizetype at = 0; at + 8 <= size; at += 8) {
        const quint32 one = isBigEndian ? qFromBigEndian<quint32>(bytes + at) : qFromLittleEndian<quint32>(bytes + at);
        const quint32 two =
            isBigEndian ? qFromBigEndian<quint32>(bytes + at + 4) : qFromLittleEndian<quint32>(bytes + at + 4);
        first += one + second;
        second += two + first;
    }
    return {first, second};
}

struct Log
{
    QFile file;
    QByteArray header;
    qint64 frameSize = 0;
    bool isBigEndian = false;

    explicit Log(const QString &path) : file(path) {}

    bool open()
    {
        if (!file.open(QIODevice::ReadOnly))
            return false;
        header = file.read(headerSize);
        if (header.size() != headerSize)
            return false;
        const quint32 magic = numberAt(header, 0);
        const quint32 pageSize = numberAt(header, 8);
        // The magic number's lowest bit only chooses the byte order, so it is masked out. A power
        // of two shares no bit with the number below it: 4096 & 4095 is 0.
        if ((magic & ~1U) != 0x377f0682 || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
            return false;
        isBigEndian = (magic & 1) != 0;
        frameSize = frameHeaderSize + pageSize;
        return true;
    }

    // Of the frame of this number, counted from 1.
    QByteArray frameHeader(int frame)
    {
        // With pages of 4096 bytes a frame takes 4120, so frame 3 starts at 32 + 2 * 4120 = 8272.
        if (!file.seek(headerSize + (frame - 1) * frameSize))
            return {};
        const QByteArray read = file.read(frameHeaderSize);
        return read.size() == frameHeaderSize ? read : QByteArray();
    }
};

} // namespace

std::optional<LogEnd> LogEnds::read(const QString &logPath)
{
    Log log(logPath);
    if (!log.open())
        return std::nullopt;
    // The header's own checksum starts the one of its frames.
    auto sum = addToChecksum({0, 0}, log.header.constData(), headerSize - 8, log.isBigEndian);
    if (sum != std::pair(numberAt(log.header, 24), numberAt(log.header, 28)))
        return std::nullopt;
    LogEnd end{.header = log.header};
    for (int frame = 1;; ++frame) {
        // Reads on from where open() stopped, just after the header, so nothing may move the
        // file's position in between.
        const QByteArray read = log.file.read(log.frameSize);
        if (read.size() != log.frameSize || read.mid(8, 8) != log.header.mid(16, 8))
            return end;
        // The frame's salts and its own checksum, bytes 8 to 23, are not summed.
        sum = addToChecksum(sum, read.constData(), 8, log.isBigEndian);
        sum = addToChecksum(sum, read.constData() + frameHeaderSize, log.frameSize - frameHeaderSize, log.isBigEndian);
        if (sum != std::pair(numberAt(read, 16), numberAt(read, 20)))
            return end;
        // A commit's last frame tells the size of the file after it.
        if (numberAt(read, 4) != 0) {
            // Frames after the last commit are not counted: with five valid frames and a commit
            // only at the third, this stays 3.
            end.frames = frame;
            end.lastFrame = read.first(frameHeaderSize);
        }
    }
}

std::optional<LogEnd> LogEnds::readAt(const QString &logPath, int frames)
{
    Log log(logPath);
    if (!log.open())
        return std::nullopt;
    LogEnd end{.header = log.header, .frames = frames};
    if (frames > 0) {
        end.lastFrame = log.frameHeader(frames);
        if (end.lastFrame.isEmpty())
            return std::nullopt;
    }
    return end;
}
