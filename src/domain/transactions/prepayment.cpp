/*
 * Gives each prepayment status its fixed English text.
 */
#include "domain/transactions/prepayment.h"

#include <utility>

QString toString(PrepaymentStatus status)
{
    switch (status) {
    case PrepaymentStatus::RequestPrepayment:
        return "Request Prepayment";
    case PrepaymentStatus::PrepaymentPaid:
        return "Prepayment Paid";
    case PrepaymentStatus::RequestPayment:
        return "Request Payment";
    case PrepaymentStatus::PaymentPaid:
        return "Payment Paid";
    }
    // Each enumerator returns above, so a new status needs its own case: getting here is undefined
    // behaviour.
    std::unreachable();
}
