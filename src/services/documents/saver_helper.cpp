#include "services/documents/saver_helper.h"

#include "core/files.h"
#include "platform/desktop_services.h"
#include "server/files/safe_file_name.h"

#include <QDir>

std::optional<QString> SaverHelper::saveFile(const QString &path) const
{
    return save(QDir(m_downloadsDirectory).filePath(safeFileName(path)), readFile(path));
}

Task<std::optional<QString>> SaverHelper::saveFile2(QString fileName, QByteArray bytes) const
{
    const auto path = co_await m_dialogs.pickSavePath(safeFileName(fileName));
    co_return path ? save(*path, bytes) : std::nullopt;
}

std::optional<QString> SaverHelper::save(const QString &path, const Result<QByteArray> &bytes) const
{
    const Result<> written = bytes ? writeFile(path, *bytes) : std::unexpected(bytes.error());
    if (!written) {
        m_logger.info("Error while saving the file: " + written.error());
        return std::nullopt;
    }
    m_logger.info("File saved to: " + path);
    return path;
}
