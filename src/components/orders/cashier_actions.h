// What the order and invoice lists ask of the sale that they stand beside.
#pragma once

#include <QString>

struct InvoiceOut;

struct LoadOrderOptions
{
    bool readOnly = false;
    bool fromApproval = false;
};

// Each call starts the work and returns. A dialog in which the document was chosen has closed by then.
class CashierActions
{
public:
    virtual ~CashierActions() = default;

    virtual void loadOrder(const QString &orderId, LoadOrderOptions options) = 0;
    virtual void stopOrder(const QString &orderId) = 0;
    virtual void loadApprovedInvoice(const QString &invoiceId) = 0;
    virtual void completeReturn(const InvoiceOut &invoice) = 0;
};
