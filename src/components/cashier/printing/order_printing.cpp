/*
 * Offers to print an order in a dialog and prints its PDFs. The dialog receives the print as a
 * function, which runs only if the user asks for it. For a submitted order the delivery note and
 * the invoice come after the dialog, one after the other, each only if the server gave its
 * address. Downloads go through printDocument(), where a failed one skips only its own print.
 */
#include "components/cashier/printing/order_printing.h"

#include "components/cashier/cashier_state.h"
#include "components/cashier/printing/printing_options_controller.h"
#include "components/sale/sales_transaction_controller.h"
#include "core/localizations.h"
#include "server/invoices/draft_invoice.h"
#include "server/orders/order_changes.h"
#include "services/session/pos_session.h"

Task<> OrderPrinting::offerSentOrder(DraftInvoiceOut order)
{
    co_await offer(order.invoiceId, [this, order] {
        // The pick slip takes the place of the PDF only if the rules allow picking locations and
        // the order names a format for it; if either is lacking, the PDF is printed.
        if (m_sale.rules()->allowPickingLocation() && order.pickSlipPrintFormat)
            return printPickSlip(order);
        return discardResult(
            printDocument(order.pdf, order.invoiceId + ".pdf", valueOf("invoice_pdf_download_failed")));
    });
}

Task<> OrderPrinting::offerSubmittedOrder(SubmitOrderOut order)
{
    co_await offer(order.salesOrder, [this, order] { return printSubmittedOrder(order); });
    if (!order.pdfs)
        co_return;
    if (const auto url = order.pdfs->deliveryNotePdf)
        co_await printDocument(*url, order.salesOrder + " - delivery_note.pdf",
                               valueOf("delivery_note_pdf_download_failed"));
    if (const auto url = order.pdfs->invoicePdf)
        co_await printDocument(*url, order.salesOrder + " - invoice.pdf", valueOf("invoice_pdf_download_failed"));
}

Task<> OrderPrinting::printPickSlip(DraftInvoiceOut order)
{
    const LoaderScope busy(m_state.isPrinting);
    if (!m_sale.isClosed())
        co_await m_sale.printing().printPickSlip(m_sale.context().sale(), std::move(order));
}

Task<> OrderPrinting::offer(QString orderId, std::function<Task<>()> printOrder)
{
    if (m_sale.isClosed())
        co_return;
    // Signing out closes the dialog while its print runs on.
    const auto dialog = makeController<PrintingOptionsController>(
        orderId, [printOrder, owner = owningController(&m_sale)] { return printOrder(); });
    // Returns when the dialog has closed, which keeps the delivery note and the invoice behind the
    // order.
    co_await m_sale.context().session->navigator().showDialog({"PrintingOptionsWidget", dialog});
}

Task<> OrderPrinting::printSubmittedOrder(SubmitOrderOut order)
{
    if (order.pdfs)
        co_await printDocument(order.pdfs->orderPdf, order.salesOrder + " - order.pdf",
                               valueOf("order_pdf_download_failed"));
}

Task<bool> OrderPrinting::printDocument(QUrl url, QString fileName, QString failureTitle)
{
    // Checked for each document, since the sale may have closed while the one before was printing.
    if (m_sale.isClosed())
        co_return false;
    const auto path = co_await m_sale.printing().download(url, fileName, failureTitle);
    if (path)
        co_await m_sale.printing().printPdf(*path);
    // True means that the file was downloaded, and says nothing about the result of the print.
    co_return path.has_value();
}
