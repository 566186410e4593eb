// One posted invoice in full, fetched to return it or to take it up again after an approval.
#pragma once

#include "domain/transactions/return_invoice.h"
#include "server/invoices/document_line.h"

struct InvoiceItemOut : DocumentLineOut
{
    std::optional<QString> batchNumber;
    std::optional<QString> serialNumber;
    // On a return invoice, the line that this one gives back.
    std::optional<QString> returnedLineId;
    std::optional<TitledItem> pickingLocation;
    bool allowPartialReturn = false;

    void applyTo(CartLine &line) const;
};

struct InvoiceDetailsOut
{
    QString id;
    bool hasOffer = false;
    bool allowPartialReturn = false;
    double grandTotal = 0;
    double additionalDiscountPercentage = 0;
    double outstandingAmount = 0;
    TitledItem currency;
    POSCustomer customer;
    std::vector<InvoiceItemOut> items;
    std::vector<TitledItem> salesPersons;
    std::optional<QString> returnAgainst;
    int appliedOffersCount = 0;
    std::optional<QString> approvalStatus;
    std::vector<InvoicePayment> payments;
    std::optional<QString> returnReason;
    std::optional<double> refundLimit;

    // Fails when a line's item is not among the local ones.
    Result<ReturnInvoice> toReturnInvoice(const std::vector<POSItem> &localItems,
                                          const std::vector<SalesTax> &salesTaxes) const;
};

void wireFields(Wire &wire, InvoiceDetailsOut &invoice);
