/*
 * Brings receipts and server PDFs to the print dialog. A receipt's template is filled at once,
 * rendered to HTML in the background and turned into PDF bytes by the headless browser, while a
 * server PDF is read from disk and joins only at the dialog. The browser's path is kept in the
 * user's session: detection and installation write it there, and the readiness check, the start
 * and each rendering read it from there. What fails before the dialog is logged and returned as
 * the print's error.
 */
#include "printing/printer_service.h"

#include "core/background.h"
#include "core/clock.h"
#include "core/files.h"
#include "core/localizations.h"
#include "platform/printing_services.h"
#include "printing/browser/headless_browser.h"
#include "printing/printing_user.h"

#include <QDir>

// A remembered path whose file has gone counts as not ready, which makes printReceipt() search
// again.
bool PrinterService::isReady() const
{
    const auto path = m_uses.user.browserExecPath();
    return path && QFileInfo(*path).isFile();
}

Task<ValidationError> PrinterService::setupRequirements(DownloadProgress onProgress)
{
    if (co_await detectBrowser()) {
        startBrowser();
        co_return std::nullopt;
    }

    const Result<QString> directory = tryGetAppDirectory();
    if (!directory)
        co_return directory.error();
    m_logger.info("Downloading Chrome binaries in directory: " + *directory);
    const Result<QString> executable = co_await m_uses.installer.install(*directory, onProgress);
    if (!executable)
        co_return executable.error();
    m_logger.info(*executable);
    // Stored before startBrowser(), which reads the path back from the session and would otherwise
    // start nothing, or the former browser.
    m_uses.user.updateBrowserExecPath(*executable);
    startBrowser();
    co_return std::nullopt;
}

// A repeated call keeps the running browser while the path and the site's host are unchanged and
// its connection has not failed.
void PrinterService::startBrowser()
{
    if (isReady())
        m_uses.browser.start(*m_uses.user.browserExecPath(), m_uses.user.site());
}

// Not a coroutine, so the referenced receipt is read before any waiting begins, and
// printRendered() holds the filled template by value.
Task<Result<bool>> PrinterService::printTransactionReceipt(const TransactionReceipt &receipt,
                                                           const QString &printFormat)
{
    return printRendered(receiptTemplate(printFormat, receipt, m_uses.user.fullName()));
}

Task<Result<bool>> PrinterService::printPickingSlipReceipt(const PickSlip &slip, const QString &printFormat)
{
    return printRendered(pickSlipTemplate(printFormat, slip, m_uses.clock.now()));
}

Task<Result<bool>> PrinterService::printReceipt(QString page)
{
    // The browser is set up when a shift opens, but an update may have moved it since.
    if (!isReady() && !co_await detectBrowser())
        co_return failure(valueOf("browser_missing"));

    const Result<QByteArray> pdf =
        co_await m_uses.browser.render(m_uses.user.browserExecPath().value_or(""), page, m_uses.user.site());
    if (!pdf)
        co_return failure(pdf.error());
    const QString path = QDir(m_uses.directories.temporary).filePath("DodoRAV-Receipt.pdf");
    // The dialog is given the bytes rather than this copy, yet a failure to write the copy ends
    // the print.
    if (const Result<> written = writeFile(path, *pdf); !written)
        co_return failure(valueOfFormat("receipt_render_failed", {written.error()}));
    co_return co_await m_uses.dialog.print(*pdf);
}

Task<Result<bool>> PrinterService::printPdf(QString path)
{
    const Result<QByteArray> pdf = readFile(path);
    if (!pdf)
        co_return failure(valueOf("pdf_unreadable"));
    co_return co_await m_uses.dialog.print(*pdf);
}

Task<bool> PrinterService::detectBrowser()
{
    const auto path = co_await m_uses.finder.tryDetectChromeOrEdge();
    if (path) {
        m_logger.info("Detected chrome-based browser at " + *path);
        m_uses.user.updateBrowserExecPath(*path);
    }
    co_return path.has_value();
}

Result<QString> PrinterService::tryGetAppDirectory() const
{
    QStringList failures;
    // The cache directory is tried only when the first is unnamed or cannot be made; mkpath() also
    // succeeds where the directory exists.
    for (const QString &directory : {m_uses.directories.applicationSupport, m_uses.directories.cache}) {
        if (!directory.isEmpty() && QDir().mkpath(directory))
            return directory;
        m_logger.error("Missing application directory", directory);
        failures << valueOfFormat("directory_unavailable", {directory});
    }
    return std::unexpected(failures.join('\n'));
}

// A template may make a long page, or take long to make one, and the window goes on meanwhile.
Task<Result<bool>> PrinterService::printRendered(FilledTemplate filled)
{
    Result<QString> page;
    // The references stay valid because this coroutine's frame holds both variables until the work
    // is done.
    co_await runInBackground([&] { page = renderPage(filled); });
    if (!page)
        co_return failure(page.error());
    co_return co_await printReceipt(*page);
}

std::unexpected<QString> PrinterService::failure(const QString &text) const
{
    m_logger.error("Failed to print: " + text);
    return std::unexpected(text);
}
