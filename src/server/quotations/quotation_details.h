// One quotation in full, fetched to make a sale of it.
#pragma once

#include "domain/master_data/customer_out.h"
#include "domain/transactions/return_invoice.h"
#include "server/invoices/document_line.h"

#include <QDateTime>

struct QuotationItemOut : DocumentLineOut
{
    void applyTo(CartLine &line) const;
};

struct QuotationDetailsOut
{
    QString id;
    bool hasOffer = false;
    TitledItem currency;
    QDateTime transactionDate;
    std::optional<QDateTime> validTill;
    double grandTotal = 0;
    double additionalDiscountPercentage = 0;
    double discountAmount = 0;
    CustomerOut customer;
    std::vector<QuotationItemOut> items;

    // Fails when a line's item is not among the local ones.
    Result<ReturnInvoice> toReturnInvoice(const std::vector<POSItem> &localItems,
                                          const std::vector<SalesTax> &salesTaxes) const;
};

void wireFields(Wire &wire, QuotationDetailsOut &quotation);
