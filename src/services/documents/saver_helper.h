// Saves files where the user wants them.
#pragma once

#include "core/logging.h"
#include "core/result.h"
#include "core/task.h"

class FileDialogs;

// Each gives the path, or nothing when the user cancelled or the file could not be written.
class SaverHelper
{
public:
    SaverHelper(FileDialogs &dialogs, QString downloadsDirectory)
        : m_dialogs(dialogs), m_downloadsDirectory(std::move(downloadsDirectory))
    {}

    // Copies the file into the downloads folder, replacing one of that name.
    std::optional<QString> saveFile(const QString &path) const;

    // Asks where to, and writes the bytes there.
    Task<std::optional<QString>> saveFile2(QString fileName, QByteArray bytes) const;

private:
    std::optional<QString> save(const QString &path, const Result<QByteArray> &bytes) const;

    FileDialogs &m_dialogs;
    QString m_downloadsDirectory;
    Logger m_logger = makeLogger("FileSaverHelper");
};
