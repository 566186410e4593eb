/*
 * Reads or writes a whole file and returns the file's error text if a step fails.
 */
#include "core/files.h"

#include <QFile>
#include <QSaveFile>

Result<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // The bytes alone cannot tell an empty file from a failed open or read; the error state can.
    if (file.error() != QFile::NoError)
        return std::unexpected(file.errorString());
    return bytes;
}

Result<> writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Until commit() the bytes are in a temporary file, so a failure leaves the old file as it
    // was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return std::unexpected(file.errorString());
    return {};
}
