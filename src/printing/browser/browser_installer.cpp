/*
 * Downloads a browser archive, verifies its SHA-256 checksum, unpacks it and puts it in place of
 * the earlier one. The work happens in a temporary folder that goes away when install() ends,
 * whether it succeeds or not; the installed browser is touched only at the very end. Exceptions
 * thrown by the steps are caught in install() and become its error text.
 */
#include "printing/browser/browser_installer.h"

#include "core/background.h"
#include "core/localizations.h"
#include "platform/deployment_settings.h"
#include "printing/browser/browser_archive.h"
#include "server/api_calls.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

namespace {

void verify(const QString &path, const QByteArray &sha256)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file) || hash.result() != sha256)
        throw std::runtime_error("The archive does not have the expected SHA-256 checksum");
}

} // namespace

BrowserInstaller::BrowserInstaller(ApiCalls &calls, const DeploymentSettings &settings)
    : m_calls(calls),
      m_url(settings.browserDownloadUrl),
      m_sha256(QByteArray::fromHex(settings.browserDownloadSha256.toLatin1()))
{}

Task<Result<QString>> BrowserInstaller::install(QString directory, DownloadProgress onProgress)
{
    // fromHex() skips characters that are not hex digits, so a malformed checksum shows by its
    // length: 64 digits give the 32 bytes needed.
    if (m_url.isEmpty() || m_sha256.size() != QCryptographicHash::hashLength(QCryptographicHash::Sha256))
        co_return std::unexpected(valueOf("browser_download_not_configured"));

    const QTemporaryDir staging(QDir(directory).filePath("download-XXXXXX"));
    const QString target = QDir(directory).filePath("browser");
    try {
        if (!staging.isValid())
            throw std::runtime_error(staging.errorString().toStdString());
        const QString archive = staging.filePath("browser.zip");
        co_await download(archive, onProgress);

        QString executable;
        // The references to locals hold because the coroutine waits here until the work is done.
        co_await runInBackground([&, sha256 = m_sha256] {
            verify(archive, sha256);
            const QString unpacked = staging.filePath("browser");
            executable = unpackBrowser(archive, unpacked);
            // rename() does not replace an existing folder, so the earlier one has to go first.
            // removeRecursively() also gives true when there was none.
            if (!QDir(target).removeRecursively() || !QDir().rename(unpacked, target))
                throw std::runtime_error("The earlier download could not be replaced");
        });
        co_return QDir(target).filePath(executable);
    } catch (const std::exception &exception) {
        makeLogger("Printer Service").error(QString("Failed to download chrome: ") + exception.what());
        co_return std::unexpected(valueOfFormat("browser_download_failed", {exception.what()}));
    }
}

Task<> BrowserInstaller::download(QString path, DownloadProgress onProgress)
{
    // Closed, and so flushed, when this coroutine ends, before verify() opens the archive by its
    // path.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(file.errorString().toStdString());
    const HttpResponse response =
        co_await m_calls.sendPlain({.url = m_url, .timeout = downloadTimeout, .sink = &file, .onProgress = onProgress});
    if (response.status != 200)
        throw std::runtime_error("HTTP " + std::to_string(response.status));
}
