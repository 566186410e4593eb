// Money received from or paid to a customer apart from a sale, and what its form works with.
#pragma once

#include "core/titled_item.h"

#include <QDateTime>
#include <QUrl>

#include <optional>
#include <vector>

enum class POSPaymentMode { Receive, Pay };

// The text that is sent and stored.
QString toString(POSPaymentMode mode);
QString titleOf(POSPaymentMode mode);

struct POSModeOfPayment
{
    QString id;
    QString title;
    // An entry must then carry a reference number and date.
    bool needsReference = false;

    bool operator==(const POSModeOfPayment &) const = default;
};

struct POSPaymentEntryMasterData
{
    TitledItem currency;
    std::vector<POSModeOfPayment> modesOfPayment;
    std::vector<TitledItem> projects;
    std::vector<TitledItem> costCenters;
};

struct POSUnpaidInvoice
{
    QString id;
    QString title;
    QDateTime dueDate;
    QString pdfUrl;
    // Negative for a credit note.
    double outstandingAmount = 0;
    double allocatedAmount = 0;
};

// Invoices and credit notes offset each other; the result is never negative.
double totalAllocatedAmount(const std::vector<POSUnpaidInvoice> &invoices);

struct POSPaymentEntryReceipt
{
    QString paymentEntryId;
    // HTML, ready to print.
    QString receipt;
    // Where its PDF is.
    std::optional<QUrl> paymentEntryPrintFormatDesktop;
};

// The local record of an entry that the server has created, kept for the shift's expected amounts.
struct POSPaymentEntry
{
    QString shiftId;
    QString userId;
    QString customerId;
    QString currency;
    // The text of a POSPaymentMode.
    QString mode;
    QString modeOfPayment;
    double amount = 0;
    // UTC, as ISO-8601 text.
    QString timestamp;

    bool operator==(const POSPaymentEntry &) const = default;
};
