/*
 * Streams a download into a ".part" file with a unique name and renames it once the answer has
 * status 200. Both names lie in the same directory, so the rename does not have to move data
 * between file systems.
 */
#include "server/files/stream_file_client.h"

#include "core/localizations.h"
#include "core/text.h"
#include "server/api_calls.h"
#include "server/api_errors.h"
#include "server/envelope.h"
#include "server/files/safe_file_name.h"

#include <QDir>
#include <QScopeGuard>

#include <filesystem>

namespace {

// The address goes before the header. It is split while still encoded, so that an encoded slash
// does not count as a separator: a path ending in "/files/a%20b.pdf" gives "a b.pdf". For a path
// of one segment, value(-1) is merely empty.
std::optional<QString> tryGetFileName(const QUrl &url, const HttpResponse &response)
{
    const QStringList segments = url.path(QUrl::FullyEncoded).split('/');
    if (segments.value(segments.size() - 2) == "files" && !segments.last().isEmpty())
        return QUrl::fromPercentEncoding(segments.last().toLatin1());

    static const QRegularExpression attachment(R"(^\s*attachment\s*;\s*filename=([^;]*))");
    const QString name = attachment.match(response.header("Content-Disposition")).captured(1).trimmed().remove('"');
    return name.isEmpty() ? std::nullopt : std::optional(name);
}

// A FormatException is not caught here; it reaches the handler in streamFile(), where its type's
// name becomes the code.
ApiFailure failureOf(const HttpResponse &response)
{
    try {
        return readFailure(decodeBody(response));
    } catch (const WireError &) {
        return unexpectedResponse();
    }
}

} // namespace

Task<ApiResult<QString>> StreamFileClient::streamFile(QUrl url, QString directory, QString defaultFileName) const
{
    const Logger logger = makeLogger("StreamFileClient");
    logger.info("Streaming " + url.toDisplayString());

    // The name is known only once the answer is there.
    QFile partial(QDir(directory).filePath(newUuid() + ".part"));
    // Runs on every way out, also when the coroutine ends early. After the rename nothing is left
    // under the partial name, so it does no harm.
    const auto tidyUp = qScopeGuard([&partial] { partial.remove(); });
    try {
        if (!partial.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            throw std::runtime_error(partial.errorString().toStdString());
        const HttpResponse response = co_await m_calls.download(m_credentials, url, &partial);
        if (response.status != 200)
            co_return std::unexpected(failureOf(response));

        // Windows does not rename a file that is still open.
        partial.close();
        const QFile file(
            QDir(directory).filePath(safeFileName(tryGetFileName(url, response).value_or(defaultFileName))));
        // Replaces an existing file, which QFile::rename() would refuse to do. A failure throws
        // and ends in the handler below.
        std::filesystem::rename(partial.filesystemFileName(), file.filesystemFileName());
        co_return ok(file.fileName());
    } catch (const std::exception &exception) {
        logger.error("Failed to stream file " + url.toDisplayString() + ": " + exception.what(), exception.what());
        co_return err(typeNameOf(exception), valueOf("error"));
    }
}
