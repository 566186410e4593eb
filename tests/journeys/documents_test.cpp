/*
 * Takes a PDF from its request to the screen, the printer, the share sheet and the downloads
 * folder, with a failure at each stage of loading. The server hands out its prepared answers in
 * order, one to a request, and the one marked as lasting serves the rest. The last case prints a
 * receipt and restarts the app to see what it remembers.
 */
#include "app/composition.h"
#include "app/routes/document_routes.h"
#include "core/files.h"
#include "core/text.h"
#include "support/app/journey.h"
#include "support/printing/pdf_reading.h"
#include "support/printing/sample_pdf.h"

namespace {

struct Documents : Journey
{
    // The picture has no width of its own until its page has been drawn. Pages count from 0, so
    // the last of the sample's eight is 7.
    bool isDrawn(int page) { return ui().item(QString("pdfPage[%1]/pdfPicture").arg(page))->implicitWidth() > 0; }

    const QByteArray report = samplePdf(8);
};

} // namespace

TEST_F(Documents, EveryFailureCanBeRetriedUntilThePagesShow)
{
    launchSignedIn();
    server.answer("/report", {404, {}, R"({"message": "No report", "error_code": "E", "developer_message": ""})"});
    // This answer succeeds as a request but carries no PDF, so it fails only when the document is
    // read.
    server.answer("/report", {.body = "<html>Sign in</html>"});
    server.answer("/report", {.body = report}, sandbox::always);
    open(Routes::pdf, Routes::PdfArguments{"Report", "/report"});
    ui().waitForText("No report");
    ui().click("reloadPdf");

    ui().waitForText(valueOf("pdf_unreadable"));
    // With its folder gone the good document cannot be stored. Only an empty folder can be removed
    // this way, so the check also shows that the failed attempts left no file in it.
    ASSERT_TRUE(QDir().rmdir(machine.directories.documents));
    ui().click("reloadPdf");
    ui().waitForText(valueOf("file_not_saved"));
    QDir().mkdir(machine.directories.documents);

    server.hold("/report");
    ui().click("reloadPdf");
    ui().waitFor([this] { return server.heldCount("/report") == 1 && ui().has("pdfLoading"); }, "the request");
    // The request is still held, so it is the passing of the time limit alone that brings up the
    // error. The late answer is let go before the next attempt.
    machine.clock.advance(downloadTimeout);
    ui().item("pdfError");
    server.release("/report");
    ui().click("reloadPdf");

    ui().waitFor([this] { return isDrawn(0); }, "the first page");
    // Pages are drawn as they come into view, so the last one has to wait for the End key.
    EXPECT_FALSE(isDrawn(7));
    ui().press(Qt::Key_End);
    ui().waitFor([this] { return isDrawn(7); }, "the last page");
    const qreal width = ui().item("pdfPage")->width();
    ui().click("zoomIn");
    EXPECT_GT(ui().item("pdfPage")->width(), width);
}

TEST_F(Documents, ALoadedDocumentIsPrintedSharedAndSaved)
{
    launchSignedIn();
    const auto pdf = makeController<PdfWidgetController>(pdfWidgetDependencies(app()), QUrl("/report"), true, nullptr);
    server.answer("/report", {.body = "no PDF"});
    // The body is no PDF, so printing, sharing and saving each find no file to work on, and
    // nothing may reach the printer.
    resultOf(pdf->getReportPDF());
    resultOf(pdf->onPrint());
    pdf->onShare();
    pdf->onDownload();
    ui().waitForText(valueOf("file_not_ready"));
    EXPECT_TRUE(machine.printing.documents.empty());

    server.answer("/report", {.body = report}, sandbox::always);
    resultOf(pdf->getReportPDF());
    // Loading has printed the document by itself; nobody has asked for it since the file became
    // ready.
    EXPECT_THAT(machine.printing.documents, testing::ElementsAre(report));
    pdf->onShare();
    EXPECT_EQ(machine.desktop.sharedFiles, QStringList{pdf->file().toLocalFile()});
    pdf->onDownload();
    const QString saved = machine.directories.downloads + '/' + pdf->file().fileName();
    ui().waitForText(valueOf("file_saved_to") + ' ' + isolated(saved));
    EXPECT_EQ(readFile(saved).value(), report);

    // A page that is left before its document arrives prints nothing.
    auto loading = pdf->getReportPDF();
    // Closed while the load is under way, and only then awaited, so the document arrives for a
    // page that is gone. The count stays at the one print from before.
    pdf->close();
    resultOf(std::move(loading));
    EXPECT_EQ(machine.printing.documents.size(), 1);
}

TEST_F(Documents, TheBrowserThatPrintedAReceiptIsRemembered)
{
    launchSignedIn();
    // Not ready until a first receipt has been printed; after the restart it is ready without
    // printing another.
    EXPECT_FALSE(app().printer.isReady());
    EXPECT_EQ(resultOf(app().printer.printReceipt("<p>Paid</p>")), true);
    EXPECT_EQ(textOfPdf(machine.printing.documents.at(0)), "Paid");
    restart();
    EXPECT_TRUE(app().printer.isReady());
}
