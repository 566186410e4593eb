// What was paid with one payment method, as the server's invoices hold it.
#pragma once

#include <QString>

struct InvoicePayment
{
    // The method's id.
    QString paymentMethod;
    double paidAmount = 0;

    bool operator==(const InvoicePayment &) const = default;
};
