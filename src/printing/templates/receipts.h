// Fills the print templates of the POS profile. The names of the values are a contract with the templates' authors.
#pragma once

#include "core/result.h"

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

// Each gives the page for the browser.
Result<QString> renderReceipt(const QString &printFormat, const TransactionReceipt &receipt,
                              const QString &userFullName);
Result<QString> renderPickSlip(const QString &printFormat, const PickSlip &slip, const QDateTime &now);
