// The order and invoice lists without a sale beside them: records what they ask of it.
#pragma once

#include "components/orders/cashier_lists.h"

struct RecordedCashier : Controller, CashierActions
{
    explicit RecordedCashier(std::shared_ptr<POSSession> session) : lists(this, std::move(session), *this) {}

    void loadOrder(const QString &orderId, LoadOrderOptions options) override;
    void stopOrder(const QString &orderId) override { calls << "stop " + orderId; }
    void loadApprovedInvoice(const QString &invoiceId) override { calls << "invoice " + invoiceId; }
    void completeReturn(const InvoiceOut &invoice) override { calls << "return " + invoice.id; }

    CashierLists lists;
    // Such as "order SO-00001 readOnly fromApproval".
    QStringList calls;
};
