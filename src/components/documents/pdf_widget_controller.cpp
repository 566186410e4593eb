/*
 * Fetches a PDF from the server, writes it to a local file and offers that file for viewing,
 * printing, sharing and saving. One state variant drives it all: loading, then either success with
 * the path and page ratios, or an error with its message. The actions work on the stored file and
 * go through ensureReady() first, as there is a path only in the success state.
 */
#include "components/documents/pdf_widget_controller.h"

#include "core/files.h"
#include "core/localizations.h"
#include "core/prompts.h"
#include "core/text.h"
#include "platform/desktop_services.h"
#include "printing/printer_service.h"
#include "services/connection/api_wrapper.h"
#include "services/documents/saver_helper.h"

#include <QPdfDocument>

namespace {

QString unusedPath(const QDir &directory, qint64 milliseconds)
{
    // Captures by reference, so each call uses the current number. If pdf-1000.pdf exists and
    // pdf-1001.pdf does not, the second is taken.
    const auto name = [&] { return QString("pdf-%1.pdf").arg(milliseconds); };
    while (directory.exists(name()))
        ++milliseconds;
    return directory.filePath(name());
}

QList<qreal> pageRatiosOf(const QString &path)
{
    QPdfDocument pdf(nullptr);
    pdf.load(path);
    QList<qreal> ratios;
    // A file that could not be loaded has no pages, so the list stays empty, which store() takes
    // as unreadable.
    for (int page = 0; page < pdf.pageCount(); ++page) {
        const QSizeF size = pdf.pagePointSize(page);
        // A page of 600 by 900 points gives 1.5. One without a usable size gets 1, which avoids
        // dividing by zero.
        ratios << (size.isEmpty() ? 1 : size.height() / size.width());
    }
    return ratios;
}

} // namespace

PdfWidgetController::PdfWidgetController(Dependencies dependencies, QUrl url, bool autoPrint, QObject *parent)
    : Controller(parent), m_uses(std::move(dependencies)), m_url(std::move(url)), m_autoPrint(autoPrint)
{}

QString PdfWidgetController::errorMessage() const
{
    // The test has to come first: std::get throws when the variant holds another state.
    return hasFailed() ? std::get<PdfErrorState>(*m_state).message : QString();
}

QUrl PdfWidgetController::file() const
{
    return document() ? QUrl::fromLocalFile(document()->path) : QUrl();
}

QList<qreal> PdfWidgetController::pageRatios() const
{
    return document() ? document()->pageRatios : QList<qreal>();
}

Task<> PdfWidgetController::getReportPDF()
{
    const auto request = m_request.begin();
    m_state = PdfLoadingState();
    const auto reply = co_await m_uses.api.callApi(m_uses.client.getBinaryFile(m_url));
    // The wait may have outlasted this request. Without the check, a slow earlier reply could
    // overwrite the result of a later load().
    if (request.isSuperseded() || isClosed())
        co_return;

    m_state = reply ? store(reply->data) : PdfErrorState{reply.error().message};
    // After a failed download or an unreadable file there is no document, so nothing is printed.
    if (m_autoPrint && document())
        co_await onPrint();
}

Task<> PdfWidgetController::onPrint()
{
    if (!ensureReady())
        co_return;
    const Result<bool> printed = co_await m_uses.printer.printPdf(document()->path);
    // Escaped so that a character such as < in the message is not taken for markup.
    if (!printed)
        co_await m_uses.prompts.showErrorDialog(printed.error().toHtmlEscaped());
}

void PdfWidgetController::onShare()
{
    if (ensureReady())
        m_uses.sharing.shareFile(document()->path);
}

void PdfWidgetController::onDownload()
{
    if (!ensureReady())
        return;
    const auto saved = m_uses.saver.saveFile(document()->path);
    m_uses.prompts.showToast(saved ? valueOf("file_saved_to") + ' ' + isolated(*saved) : valueOf("file_not_saved"));
}

PdfWidgetController::PdfState PdfWidgetController::store(const QByteArray &bytes) const
{
    const QString path = unusedPath(m_uses.documentsDirectory, m_uses.clock.now().toMSecsSinceEpoch());
    // A failed write ends in the error state with the reason on a second line.
    if (const Result<> written = writeFile(path, bytes); !written)
        return PdfErrorState{valueOf("file_not_saved") + '\n' + written.error()};

    const QList<qreal> ratios = pageRatiosOf(path);
    if (ratios.isEmpty()) {
        // What the server sent is no readable PDF, so the file just written is not left behind.
        QFile::remove(path);
        return PdfErrorState{valueOf("pdf_unreadable")};
    }
    return PdfSuccessState{path, ratios};
}

bool PdfWidgetController::ensureReady()
{
    if (!document())
        m_uses.prompts.showToast(valueOf("file_not_ready"));
    return document();
}
