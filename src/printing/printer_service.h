// Every print: a PDF of the server, or a receipt rendered on this machine, on its way to the print dialog.
#pragma once

#include "core/logging.h"
#include "platform/directories.h"
#include "printing/browser/browser_installer.h"
#include "printing/templates/receipts.h"

class BrowserFinder;
class Clock;
class HeadlessBrowser;
class PrintDialog;
class PrintingUser;

// A print gives true when the document was printed, false when the user cancelled, or an error for the caller to show.
// Only true counts as a print, so test it with `value_or(false)`.
class PrinterService
{
public:
    struct Dependencies
    {
        PrintingUser &user;
        BrowserFinder &finder;
        BrowserInstaller &installer;
        HeadlessBrowser &browser;
        PrintDialog &dialog;
        const Clock &clock;
        Directories directories;
    };

    explicit PrinterService(Dependencies dependencies) : m_uses(std::move(dependencies)) {}

    // Whether the browser that renders receipts is known and still there.
    bool isReady() const;

    // Finds a browser, or else downloads one, and starts it for the receipts to come.
    Task<ValidationError> setupRequirements(DownloadProgress onProgress);
    // Starts the browser that is ready for the receipts to come.
    void startBrowser();

    // These two have read the cart by the time they return their task.
    Task<Result<bool>> printTransactionReceipt(const TransactionReceipt &receipt, const QString &printFormat);
    Task<Result<bool>> printPickingSlipReceipt(const PickSlip &slip, const QString &printFormat);

    // A page of HTML that is complete as it is.
    Task<Result<bool>> printReceipt(QString page);

    Task<Result<bool>> printPdf(QString path);

private:
    Task<bool> detectBrowser();
    Result<QString> tryGetAppDirectory() const;
    Task<Result<bool>> printRendered(FilledTemplate filled);
    std::unexpected<QString> failure(const QString &text) const;

    Dependencies m_uses;
    Logger m_logger = makeLogger("Printer Service");
};
