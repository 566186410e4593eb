/*
 * Fetches the server's PDFs of a submitted sale and prints them, or prints a receipt built from
 * the cart when there is no PDF. The file paths and the print count are kept in the sale's
 * submitted state, where downloading writes and printing reads, so a download has to end before
 * its document is printed. A failed download leaves that state as it was, and printing goes by
 * what it finds there. Printer errors arrive as results rather than exceptions and are shown in
 * one place.
 */
#include "components/sale/checkout/sale_printing.h"

#include "core/localizations.h"
#include "printing/printer_service.h"
#include "server/files/stream_file_client.h"
#include "server/invoices/draft_invoice.h"
#include "services/rights/rights_checker.h"
#include "services/session/pos_session.h"

namespace {

const TransactionSubmittedState &submitted(const SalePtr &sale)
{
    // The state is dereferenced without a test, so a sale must be submitted before it gets here.
    return *sale->stateAs<TransactionSubmittedState>();
}

} // namespace

SalePrinting::SalePrinting(std::shared_ptr<POSSession> session, RightsChecker &rights, PrinterService &printer,
                           QString temporaryDirectory)
    : m_session(std::move(session)),
      m_rights(rights),
      m_printer(printer),
      m_temporaryDirectory(std::move(temporaryDirectory))
{}

Task<> SalePrinting::downloadDocuments(SalePtr sale) const
{
    co_await downloadInvoice(sale);
    const auto invoice = submitted(sale).invoice;
    if (!invoice || !invoice->deliveryNoteStandardOnlinePdf)
        co_return;
    // This uses fetch and not download, so a failure shows no snackbar, and without a path
    // printDocuments leaves the note out. The suffix keeps the two files apart: invoice A7 gives
    // A7.pdf and A7_delivery_note.pdf.
    const auto path =
        co_await fetch(*invoice->deliveryNoteStandardOnlinePdf, invoice->invoiceId + "_delivery_note.pdf");
    if (path)
        sale->editSubmitted([&](auto &state) { state.deliveryNoteStandardOnlinePdf = path->data; });
}

Task<> SalePrinting::printDocuments(SalePtr sale) const
{
    co_await printReceipt(sale);
    // The note is printed even if the receipt was not, because printReceipt shows a printer error
    // itself and then returns normally.
    if (const auto deliveryNote = submitted(sale).deliveryNoteStandardOnlinePdf)
        co_await printPdf(*deliveryNote);
}

Task<> SalePrinting::printReceiptAgain(SalePtr sale) const
{
    // The count rises only after a successful print, so a first print that failed or was cancelled
    // can be repeated without the right.
    if (submitted(sale).printCount > 0 && !co_await m_rights.checkTOTPFeature(AppFeatures::multiplePrinting)) {
        co_await m_session->prompts().showErrorDialog(valueOf("already_printed"));
        co_return;
    }
    co_await downloadInvoice(sale);
    co_await printReceipt(sale);
}

Task<> SalePrinting::printPickSlip(SalePtr sale, DraftInvoiceOut draft) const
{
    if (const auto url = draft.pickSlipPrintFormat) {
        // A draft without a link and a failed download both fall through to the local format
        // below. Once the file is there, its print is the last attempt, whether it succeeds or
        // not.
        if (const auto path =
                co_await download(*url, draft.invoiceId + ".pdf", valueOf("invoice_pdf_download_failed"))) {
            co_await printPdf(*path);
            co_return;
        }
    }
    const QString format = m_session->profileData().pickSlipPrintFormatMobile.value_or(QString());
    // With no format in the profile there is nothing to print with. The session is tested here
    // because the user may have signed out during the download.
    if (format.isEmpty() || !m_session->isSignedIn())
        co_return;
    co_await awaitPrint(m_printer.printPickingSlipReceipt({.cart = sale->cart,
                                                           .customerName = sale->customer->value().title,
                                                           .posProfileName = m_session->sessionProfileId(),
                                                           .salesOrderId = draft.invoiceId,
                                                           .netTotal = draft.netTotal,
                                                           .grandTotal = draft.grandTotal},
                                                          format));
}

Task<std::optional<QString>> SalePrinting::download(QUrl url, QString fileName, QString failureTitle) const
{
    const auto path = co_await fetch(url, fileName);
    if (path)
        co_return path->data;
    m_session->prompts().showSnackbar(failureTitle, path.error().message);
    co_return std::nullopt;
}

Task<bool> SalePrinting::printPdf(QString path) const
{
    return awaitPrint(m_printer.printPdf(std::move(path)));
}

Task<bool> SalePrinting::awaitPrint(Task<Result<bool>> print) const
{
    const auto printed = co_await std::move(print);
    // An error opens a dialog and then counts as false. A plain false, as after a cancelled print,
    // is passed on without a message.
    if (!printed)
        co_await m_session->prompts().showErrorDialog(printed.error().toHtmlEscaped());
    co_return printed.value_or(false);
}

Task<ApiResult<QString>> SalePrinting::fetch(const QUrl &url, const QString &fileName) const
{
    return StreamFileClient(m_session->calls(), m_session->user()->credentials())
        .streamFile(url, m_temporaryDirectory, fileName);
}

// A failure leaves the earlier file, or else the local template.
Task<> SalePrinting::downloadInvoice(SalePtr sale) const
{
    // Holding the pointer here keeps the invoice at hand during the download, whatever happens to
    // the state meanwhile.
    const auto invoice = submitted(sale).invoice;
    if (!invoice)
        co_return;
    const auto path =
        co_await download(invoice->pdf, invoice->invoiceId + ".pdf", valueOf("invoice_pdf_download_failed"));
    if (path)
        sale->editSubmitted([&](auto &state) { state.invoicePdfPath = path; });
}

Task<> SalePrinting::printReceipt(SalePtr sale) const
{
    const TransactionSubmittedState &state = submitted(sale);
    // The count is read before this print raises it. The first local receipt therefore sees 0 and
    // is no duplicate, while the next sees 1 and is marked as one. The server's PDF is printed as
    // it is, without such a mark.
    auto print = state.invoicePdfPath ? m_printer.printPdf(*state.invoicePdfPath)
                                      : m_printer.printTransactionReceipt({.cart = sale->cart,
                                                                           .customer = sale->customer->value(),
                                                                           .transaction = state.transaction,
                                                                           .isDuplicate = state.printCount > 0,
                                                                           .isOffline = !sale->isOnline},
                                                                          m_session->profileData().receiptPrintFormat);
    if (co_await awaitPrint(std::move(print)))
        sale->editSubmitted([](auto &edited) { ++edited.printCount; });
}
