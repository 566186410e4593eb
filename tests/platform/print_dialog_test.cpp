#include "platform/desktop/desktop_print_dialog.h"

#include "core/localizations.h"
#include "support/base/testing.h"
#include "support/printing/sample_pdf.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

QPrintDialog &openDialog()
{
    waitUntil([] { return QApplication::activeModalWidget(); }, "the print dialog");
    return dynamic_cast<QPrintDialog &>(*QApplication::activeModalWidget());
}

void choosePdfPrinter(QPrintDialog &dialog, const QString &path)
{
    auto *printers = dialog.findChild<QComboBox *>("printers");
    printers->setCurrentIndex(printers->count() - 1);
    dialog.findChild<QLineEdit *>("filename")->setText(path);
}

// How many tenths of the page's height the bar of samplePdf() covers.
std::vector<int> barsOf(const QString &path)
{
    QPdfDocument pdf(nullptr);
    pdf.load(path);
    std::vector<int> bars;
    for (int page = 0; page < pdf.pageCount(); ++page) {
        EXPECT_EQ(pdf.pagePointSize(page).toSize(), QSize(595, 842));
        const QImage image = pdf.render(page, {100, 100});
        int tenths = 0;
        while (tenths < 10 && image.pixelColor(2, tenths * 10 + 8) == Qt::black)
            ++tenths;
        EXPECT_EQ(image.pixelColor(52, 2), Qt::white);
        bars.push_back(tenths);
    }
    return bars;
}

} // namespace

TEST(PrintDialog, PrintsTheChosenPagesAndCopiesAsTheyAre)
{
    const QTemporaryDir folder;
    auto printing = DesktopPrintDialog().print(samplePdf(3));
    QPrintDialog &dialog = openDialog();
    choosePdfPrinter(dialog, folder.filePath("out.pdf"));
    dialog.findChild<QRadioButton *>("printRange")->click();
    dialog.findChild<QSpinBox *>("from")->setValue(2);
    dialog.findChild<QSpinBox *>("to")->setValue(3);
    dialog.findChild<QSpinBox *>("copies")->setValue(2);
    dialog.accept();

    EXPECT_EQ(resultOf(std::move(printing)), true);
    EXPECT_THAT(barsOf(folder.filePath("out.pdf")), testing::ElementsAre(2, 3, 2, 3));
}

TEST(PrintDialog, TellsACancelFromAFailure)
{
    DesktopPrintDialog printer;
    auto cancelled = printer.print(samplePdf());
    openDialog().reject();
    EXPECT_EQ(resultOf(std::move(cancelled)), false);

    auto refused = printer.print(samplePdf());
    choosePdfPrinter(openDialog(), "/dev/null/out.pdf");
    openDialog().accept();
    EXPECT_EQ(resultOf(std::move(refused)).error(), valueOf("printer_refused"));

    EXPECT_EQ(resultOf(printer.print("<html>")).error(), valueOf("pdf_unreadable"));
}
