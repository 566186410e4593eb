// The small records that invoices, orders and quotations have in common.
#pragma once

#include "domain/transactions/invoice_payment.h"

#include <optional>

// Plain records with one wireFields() overload each, through which the larger documents map them.
class Wire;

struct SalesPersonIn
{
    QString id;
    // The whole share by default: SyncTransactionsIn::fromDomainModel() sets only the id and
    // relies on this.
    double allocatedPercentage = 100;
};

struct DraftInvoiceTaxOut
{
    QString id;
    double amount = 0;
};

struct ApprovalOut
{
    bool requiresApproval = false;
    std::optional<QString> warningMessage;
};

void wireFields(Wire &wire, InvoicePayment &payment);
void wireFields(Wire &wire, SalesPersonIn &person);
void wireFields(Wire &wire, DraftInvoiceTaxOut &tax);
void wireFields(Wire &wire, ApprovalOut &approval);
