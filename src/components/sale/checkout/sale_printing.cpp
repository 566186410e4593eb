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
    return *sale->stateAs<TransactionSubmittedState>();
}

} // namespace

Task<> SalePrinting::downloadDocuments(SalePtr sale) const
{
    co_await downloadInvoice(sale);
    const auto invoice = submitted(sale).invoice;
    if (!invoice || !invoice->deliveryNoteStandardOnlinePdf)
        co_return;
    const auto path =
        co_await fetch(*invoice->deliveryNoteStandardOnlinePdf, invoice->invoiceId + "_delivery_note.pdf");
    if (path)
        sale->editSubmitted([&](auto &state) { state.deliveryNoteStandardOnlinePdf = path->data; });
}

Task<> SalePrinting::printDocuments(SalePtr sale) const
{
    co_await printReceipt(sale);
    if (const auto deliveryNote = submitted(sale).deliveryNoteStandardOnlinePdf)
        co_await printPdf(*deliveryNote);
}

Task<> SalePrinting::printReceiptAgain(SalePtr sale) const
{
    if (submitted(sale).printCount > 0 && !co_await m_context.rights.checkTOTPFeature(AppFeatures::multiplePrinting)) {
        co_await m_context.prompts().showErrorDialog(valueOf("already_printed"));
        co_return;
    }
    co_await downloadInvoice(sale);
    co_await printReceipt(sale);
}

Task<std::optional<QString>> SalePrinting::download(QUrl url, QString fileName, QString failureTitle) const
{
    const auto path = co_await fetch(url, fileName);
    if (path)
        co_return path->data;
    m_context.prompts().showSnackbar(failureTitle, path.error().message);
    co_return std::nullopt;
}

Task<bool> SalePrinting::printPdf(QString path) const
{
    return awaitPrint(m_printer.printPdf(std::move(path)));
}

Task<bool> SalePrinting::awaitPrint(Task<Result<bool>> print) const
{
    const auto printed = co_await std::move(print);
    if (!printed)
        co_await m_context.prompts().showErrorDialog(printed.error().toHtmlEscaped());
    co_return printed.value_or(false);
}

Task<ApiResult<QString>> SalePrinting::fetch(const QUrl &url, const QString &fileName) const
{
    const POSSession &session = *m_context.session;
    return StreamFileClient(session.calls(), session.user()->credentials())
        .streamFile(url, m_temporaryDirectory, fileName);
}

// A failure leaves the earlier file, or else the local template.
Task<> SalePrinting::downloadInvoice(SalePtr sale) const
{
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
    auto print = state.invoicePdfPath ? m_printer.printPdf(*state.invoicePdfPath)
                                      : m_printer.printTransactionReceipt({.cart = sale->cart,
                                                                           .customer = sale->customer->value(),
                                                                           .transaction = state.transaction,
                                                                           .isDuplicate = state.printCount > 0,
                                                                           .isOffline = !sale->isOnline},
                                                                          m_context.profile().receiptPrintFormat);
    if (co_await awaitPrint(std::move(print)))
        sale->editSubmitted([](auto &edited) { ++edited.printCount; });
}
