// Prints the receipt and the delivery note of a submitted sale.
#pragma once

#include "components/sale/sale_context.h"
#include "server/api_result.h"

#include <QUrl>

class PrinterService;
struct DraftInvoiceOut;

// Every sale that is passed in has been submitted.
class SalePrinting
{
public:
    SalePrinting(std::shared_ptr<POSSession> session, RightsChecker &rights, PrinterService &printer,
                 QString temporaryDirectory);

    // Fetches the server's documents of an online sale.
    Task<> downloadDocuments(SalePtr sale) const;
    // The receipt, and the delivery note if there is one.
    Task<> printDocuments(SalePtr sale) const;
    // For the print button: the receipt as the server has it now. Only the first print needs no right.
    Task<> printReceiptAgain(SalePtr sale) const;

    // For a sale in any state: the server's slip of its draft, or else the cart in the profile's own format.
    Task<> printPickSlip(SalePtr sale, DraftInvoiceOut draft) const;

    // For any document of the server. The path of the file, or nothing after a snackbar with that title.
    Task<std::optional<QString>> download(QUrl url, QString fileName, QString failureTitle) const;
    // Shows what goes wrong. False also when the user cancels.
    Task<bool> printPdf(QString path) const;
    Task<bool> awaitPrint(Task<Result<bool>> print) const;

private:
    Task<ApiResult<QString>> fetch(const QUrl &url, const QString &fileName) const;
    Task<> downloadInvoice(SalePtr sale) const;
    Task<> printReceipt(SalePtr sale) const;

    std::shared_ptr<POSSession> m_session;
    RightsChecker &m_rights;
    PrinterService &m_printer;
    QString m_temporaryDirectory;
};
