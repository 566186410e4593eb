#include "platform/desktop/desktop_print_dialog.h"

#include "core/background.h"
#include "core/localizations.h"

#include <QBuffer>
#include <QCoro/QCoroSignal>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#if __has_include(<cups/cups.h>)
#include <cups/cups.h>
#endif

namespace {

constexpr double pointsPerInch = 72;
// Enough for a small QR code. A page at a laser printer's own resolution would take half a gigabyte.
constexpr int finestDotsPerInch = 300;

// The document that its bytes hold; it has no pages when they hold none.
struct Document
{
    explicit Document(const QByteArray &bytes)
    {
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        pdf.load(&buffer);
    }

    QBuffer buffer;
    QPdfDocument pdf{nullptr};
};

// In printing order, with the copies that the printer cannot make by itself.
std::vector<int> chosenPages(const QPrinter &printer, int pageCount)
{
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    const int rounds = printer.collateCopies() ? copies : 1;
    std::vector<int> pages;
    for (int round = 0; round < rounds; ++round) {
        for (int page = 0; page < pageCount; ++page) {
            if (printer.printRange() != QPrinter::PageRange || printer.pageRanges().contains(page + 1))
                pages.insert(pages.end(), static_cast<std::size_t>(copies / rounds), page);
        }
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);
    return pages;
}

// A page keeps its size and its own margins, unless the paper is too small for it.
void paintPage(QPainter &painter, const QPrinter &printer, QPdfDocument &pdf, int page)
{
    const QSizeF inches = pdf.pagePointSize(page) / pointsPerInch;
    const QSizeF natural = inches * printer.resolution();
    const QSizeF size =
        natural.scaled(natural.boundedTo(printer.paperRect(QPrinter::DevicePixel).size()), Qt::KeepAspectRatio);
    const double coarsening = std::max(1.0, static_cast<double>(printer.resolution()) / finestDotsPerInch);

    // Printers are bad at transparency.
    QImage image((size / coarsening).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).drawImage(0, 0, pdf.render(page, image.size()));
    painter.drawImage(QRectF({}, size), image);
}

// Qt's print engine drops the print system's answer to the job, so the queue is asked beforehand. A stopped one would
// hold the job until someone starts it again, long after the customer has gone.
bool takesJobs(const QPrinter &printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return true;
    if (QPrinterInfo(printer).state() == QPrinter::Error)
        return false;
#if __has_include(<cups/cups.h>)
    cups_dest_t *queue = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.printerName().toLocal8Bit().constData(), nullptr);
    if (!queue)
        return false;
    const char *accepting = cupsGetOption("printer-is-accepting-jobs", queue->num_options, queue->options);
    const bool isAccepting = !accepting || std::string_view(accepting) != "false";
    cupsFreeDests(1, queue);
    return isAccepting;
#else
    return true;
#endif
}

bool paintPages(QPrinter &printer, const QByteArray &bytes)
{
    Document document(bytes);
    const std::vector<int> pages = chosenPages(printer, document.pdf.pageCount());
    printer.setFullPage(true);
    QPainter painter;
    if (pages.empty() || !painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (bool isFirst = true; const int page : pages) {
        if (!std::exchange(isFirst, false) && !printer.newPage())
            return false;
        paintPage(painter, printer, document.pdf, page);
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace

Task<Result<bool>> DesktopPrintDialog::print(QByteArray pdf)
{
    const int pageCount = Document(pdf).pdf.pageCount();
    if (pageCount == 0)
        co_return std::unexpected(valueOf("pdf_unreadable"));

    const auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName("Document");
    printer->setPageSize(QPageSize::A4);
    printer->setPageMargins({20, 20, 20, 20}, QPageLayout::Millimeter);

    auto *dialog = new QPrintDialog(printer.get());
    // The dialog refers to the printer until it is gone.
    QObject::connect(dialog, &QObject::destroyed, [printer] {});
    dialog->setMinMax(1, pageCount);
    dialog->setWindowModality(Qt::ApplicationModal);
    // On Windows the dialog has finished by the time that show() returns, so the wait has to begin first.
    QMetaObject::invokeMethod(dialog, &QWidget::show, Qt::QueuedConnection);
    const int answer = co_await qCoro(dialog, &QDialog::finished);
    dialog->deleteLater();
    if (answer != QDialog::Accepted)
        co_return false;
    if (!takesJobs(*printer))
        co_return std::unexpected(valueOf("printer_refused"));

    bool isPrinted = false;
    co_await runInBackground([&] { isPrinted = paintPages(*printer, pdf); });
    if (!isPrinted)
        co_return std::unexpected(valueOf("printer_refused"));
    co_return true;
}
