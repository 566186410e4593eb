// Where a sales order stands with the money that is paid before its goods are handed over.
#pragma once

#include <QString>

#include <optional>

enum class PrepaymentStatus { RequestPrepayment, PrepaymentPaid, RequestPayment, PaymentPaid };

// The server's text.
QString toString(PrepaymentStatus status);

struct PrepaymentRequest
{
    QString id;
    QString status;
};

struct PrepaymentDetails
{
    std::optional<PrepaymentRequest> prepaymentRequest;
};
