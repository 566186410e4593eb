/*
 * Downloads the document of a submitted transfer into the temporary directory and hands it to the
 * printer, with an error dialog if either step fails.
 */
#include "screens/material_requests/details/transfer_printing.h"

#include "core/localizations.h"
#include "printing/printer_service.h"
#include "server/files/stream_file_client.h"
#include "services/session/pos_session.h"

TransferPrinting::TransferPrinting(MaterialRequestContext context, QString requestNumber, QUrl pdf)
    : m_context(std::move(context)), m_requestNumber(std::move(requestNumber)), m_pdf(std::move(pdf))
{}

QString TransferPrinting::title() const
{
    return valueOfFormat("material_request_number_format", {m_requestNumber.toHtmlEscaped()});
}

void TransferPrinting::printDocument()
{
    // A second tap while printing would fetch and print the document again.
    if (!isPrinting())
        start(printPDF());
}

Task<> TransferPrinting::printPDF()
{
    const LoaderScope printing(m_isPrinting);
    POSSession &session = *m_context.session;
    const StreamFileClient client(session.calls(), session.user()->credentials());
    // The file is named after the last part of the URL: one ending in "/files/A-7" is stored as
    // "A-7.pdf".
    const auto file =
        co_await client.streamFile(m_pdf, m_context.temporaryDirectory, m_pdf.toString().section('/', -1) + ".pdf");
    if (!file)
        co_await session.prompts().showErrorDialog(valueOf("material_request_pdf_download_failed"));
    else if (const auto printed = co_await m_context.printer.printPdf(file->data); !printed)
        co_await session.prompts().showErrorDialog(printed.error().toHtmlEscaped());
    // Reached after a failure too, once its dialog has been dismissed, so the submission waiting
    // on this dialog can go on.
    close();
}
