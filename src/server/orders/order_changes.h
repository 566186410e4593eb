// What is exchanged to submit a sales order, to stop it, and to pay its prepayment.
#pragma once

#include "server/invoices/invoice_parts.h"

#include <QUrl>

struct SubmitOrderIn
{
    // The id that the sale's validation gave.
    QString salesOrder;
    QString shift;
    QString posProfile;
    bool requestPrepayment = false;
    bool requestApproval = false;
};

struct PdfPrintResult
{
    QUrl orderPdf;
    std::optional<QUrl> invoicePdf;
    std::optional<QUrl> deliveryNotePdf;
};

struct SubmitOrderOut
{
    QString salesOrder;
    std::optional<PdfPrintResult> pdfs;
    ApprovalOut approval;
};

struct StopOrderIn
{
    QString shift;
    // The order's.
    QString id;
};

struct PayPrepaymentIn
{
    QString salesOrder;
    QString posProfileId;
    QString openShiftId;
    double amount = 0;
    QString modeOfPayment;
    std::optional<QString> remarks;
};

void wireFields(Wire &wire, SubmitOrderIn &order);
void wireFields(Wire &wire, SubmitOrderOut &order);
void wireFields(Wire &wire, StopOrderIn &order);
void wireFields(Wire &wire, PayPrepaymentIn &payment);
