// Fills the print templates of the POS profile. The names of the values are a contract with the templates' authors.
#pragma once

#include "core/result.h"
#include "printing/templates/mustache.h"

#include <QDateTime>

class POSCart;
struct POSCustomer;
struct POSTransaction;

struct TransactionReceipt
{
    const POSCart &cart;
    const POSCustomer &customer;
    const POSTransaction &transaction;
    // It has been printed before.
    bool isDuplicate = false;
    bool isOffline = false;
};

// The id and the totals are those of the server's draft invoice for the sales order.
struct PickSlip
{
    const POSCart &cart;
    QString customerName;
    QString posProfileName;
    QString salesOrderId;
    double netTotal = 0;
    double grandTotal = 0;
};

// A template with its own copy of the values that fill it, so that it is filled away from the window, while the cart
// goes on changing.
struct FilledTemplate
{
    QString printFormat;
    QString title;
    Json values;
    SectionFunctions functions;
};

// Each reads what it needs at once.
FilledTemplate receiptTemplate(const QString &printFormat, const TransactionReceipt &receipt,
                               const QString &userFullName);
FilledTemplate pickSlipTemplate(const QString &printFormat, const PickSlip &slip, const QDateTime &now);

// The page for the browser. On any thread.
Result<QString> renderPage(const FilledTemplate &filled);
