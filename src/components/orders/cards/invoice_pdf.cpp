/*
 * Opens an invoice's PDF through the link details route, to be read or to be printed. Both public
 * functions go through openPdf and differ only in the flag they give it. The task returns what the
 * pushed route answers.
 */
#include "components/orders/cards/invoice_pdf.h"

#include "core/localizations.h"
#include "core/routes.h"
#include "server/invoices/invoice_search.h"

namespace {

Task<bool> openPdf(Navigator &navigator, const InvoiceOut &invoice, bool printsAtOnce)
{
    // One flag sets both autoPrint and its opposite, showPdfViewer, so a document is either shown
    // or printed at once, while canPrint holds both ways.
    return navigator.pushNamed(Routes::linkDetails, Routes::LinkDetailsArguments{.title = valueOf("details"),
                                                                                 .url = invoice.pdf,
                                                                                 .canPrint = true,
                                                                                 .autoPrint = printsAtOnce,
                                                                                 .showPdfViewer = !printsAtOnce});
}

} // namespace

Task<bool> viewInvoicePdf(Navigator &navigator, const InvoiceOut &invoice)
{
    return openPdf(navigator, invoice, false);
}

Task<bool> printInvoicePdf(Navigator &navigator, const InvoiceOut &invoice)
{
    return openPdf(navigator, invoice, true);
}
