// What is exchanged to fill the form of a payment entry, and to book one.
#pragma once

#include "domain/transactions/payment_entry.h"

class Wire;

struct InvoiceAllocationIn
{
    // The sales invoice's.
    QString id;
    double allocatedAmount = 0;
};

struct SubmitPaymentEntryIn
{
    QString posProfile;
    QString modeOfPayment;
    QString customer;
    POSPaymentMode mode = POSPaymentMode::Receive;
    double totalAmount = 0;
    QString referenceNumber;
    // Unlike a time stamp it is sent as the clock on the wall shows it, without a zone.
    QDateTime referenceDate;
    std::optional<QString> project;
    std::optional<QString> costCenter;
    QString openShift;
    std::vector<InvoiceAllocationIn> salesInvoices;
};

void wireFields(Wire &wire, POSPaymentEntryMasterData &data);
void wireFields(Wire &wire, SubmitPaymentEntryIn &entry);
void wireFields(Wire &wire, POSPaymentEntryReceipt &receipt);
