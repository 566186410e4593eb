/*
 * Pictures the supervisor's code screens and the PDF viewer, the latter with a failed load and
 * then a successful reload of a document the till itself has printed.
 */
#include "app/composition.h"
#include "printing/templates/receipt_page.h"
#include "support/app/journey.h"

using DocumentShots = InVariants<Journey>;
IN_EVERY_VARIANT(DocumentShots);

TEST_P(DocumentShots, SupervisorCodes)
{
    server.user("cashier").feature(sandbox::exceedLimitsFeature).totp->needsAuth = false;
    launchSignedIn();
    open(Routes::totp);
    ui().item("codeCard");
    ui().shoot("code-generator");

    // The check does not end until the dialog is answered, so it is started without waiting for
    // it.
    startTask(discardResult(app().rights.checkTOTPFeature(AppFeatures::multiplePrinting)));
    ui().waitForView("ValidateTOTPDialog");
    ui().type("042");
    ui().shoot("supervisor-code");
}

TEST_P(DocumentShots, PdfViewer)
{
    launchSignedIn();
    const QString table = "<table class='table'>" + QString("<tr><td>INV-0001<td>2025-03-05<td>115.00").repeated(40);
    resultOf(app().printer.printReceipt(getFullHtml("", "<h1>" + valueOf("invoice") + "</h1>" + table))).value();
    // The answers are used in turn: the first load fails, and the reload gets the document.
    server.answer("/report", {.body = "no PDF"});
    server.answer("/report", {.body = machine.printing.documents.at(0)});

    open(Routes::pdf, Routes::PdfArguments{valueOf("invoice"), "/report"});
    ui().item("pdfError");
    ui().shoot("pdf-error");

    ui().click("reloadPdf");
    ui().waitFor([this] { return ui().item("pdfPage[0]/pdfPicture")->implicitWidth() > 0; }, "the page");
    ui().shoot("pdf");
}
