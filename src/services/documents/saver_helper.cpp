/*
 * Copies a file into the downloads folder by reading it whole and writing it under a name derived
 * from its path.
 */
#include "services/documents/saver_helper.h"

#include "core/files.h"
#include "server/files/safe_file_name.h"

#include <QDir>

std::optional<QString> SaverHelper::saveFile(const QString &path) const
{
    return save(QDir(m_downloadsDirectory).filePath(safeFileName(path)), readFile(path));
}

std::optional<QString> SaverHelper::save(const QString &path, const Result<QByteArray> &bytes) const
{
    // A failed read skips the write and passes its error on, so one test covers both steps.
    const Result<> written = bytes ? writeFile(path, *bytes) : std::unexpected(bytes.error());
    if (!written) {
        m_logger.info("Error while saving the file: " + written.error());
        return std::nullopt;
    }
    m_logger.info("File saved to: " + path);
    return path;
}
