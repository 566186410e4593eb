// Keeps copies of documents in the downloads folder.
#pragma once

#include "core/logging.h"
#include "core/result.h"

class SaverHelper
{
public:
    explicit SaverHelper(QString downloadsDirectory) : m_downloadsDirectory(std::move(downloadsDirectory)) {}

    // Copies the file into the downloads folder, replacing one of that name. Gives the copy's path, or nothing when it
    // could not be written.
    std::optional<QString> saveFile(const QString &path) const;

private:
    std::optional<QString> save(const QString &path, const Result<QByteArray> &bytes) const;

    QString m_downloadsDirectory;
    Logger m_logger = makeLogger("FileSaverHelper");
};
