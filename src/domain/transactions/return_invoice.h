// An invoice or a quotation of the server's, ready to be put into a cart.
#pragma once

#include "domain/cart/cart_line.h"
#include "domain/customers/pos_customer.h"
#include "domain/transactions/invoice_payment.h"

struct ReturnInvoice
{
    QString id;
    bool hasOffer = false;
    double additionalDiscountPercentage = 0;
    // What is still unpaid of an invoice, or the grand total of a quotation.
    double amount = 0;
    POSCustomer customer;
    std::vector<CartLine> items;
    std::vector<TitledItem> salesPersons;
    // The invoice that this one returns.
    std::optional<QString> returnAgainst;
    std::optional<QString> approvalStatus;
    std::vector<InvoicePayment> payments;
    std::optional<QString> returnReason;
    bool allowPartialReturn = false;
    std::optional<double> refundLimit;
};
