/*
 * Works out what the open sale may do from the loaded order, the approved invoice and the work
 * under way. For an order with a prepayment request the status of that request decides, ahead of
 * the credit facility flag. The result is a snapshot by value, so it has to be asked for again
 * after a change.
 */
#include "components/cashier/cashier_state.h"

bool LoadedOrder::hasStatus(PrepaymentStatus status) const
{
    // An order without a request has no status, so this is false for whichever one is asked about.
    return prepaymentRequest && prepaymentRequest->status == toString(status);
}

SalesTransactionType LoadedOrder::saleType() const
{
    if (prepaymentRequest)
        return SalesTransactionType::Prepayment;
    return isCreditFacility ? SalesTransactionType::CreditFacility : SalesTransactionType::Cash;
}

bool LoadedOrder::canValidate() const
{
    // A paid prepayment passes whatever the credit flag says. Otherwise a credit order fails, a
    // plain cash order passes, and an order with a request passes only at RequestPayment, not at
    // RequestPrepayment.
    if (hasStatus(PrepaymentStatus::PrepaymentPaid))
        return true;
    return !isCreditFacility && (!prepaymentRequest || hasStatus(PrepaymentStatus::RequestPayment));
}

CashierFacts CashierState::facts() const
{
    // Any one running job makes the sale busy. Without a loaded order, the fields set further down
    // keep their defaults.
    CashierFacts facts{.saleType = selectedTransactionType,
                       .hasApprovedInvoice = hasApprovedInvoice,
                       .isReadOnlyCart = hasApprovedInvoice,
                       .isBusy =
                           isLoadingDocument || isSending || isPaying || isSubmitting || isStopping || isPrinting};
    if (const auto &order = *orderDetails) {
        facts.orderId = order->id;
        facts.isOrderFromApproval = order->isFromApproval;
        facts.hasPrepaymentRequest = order->prepaymentRequest.has_value();
        facts.isPayingAdvance = order->hasStatus(PrepaymentStatus::RequestPrepayment);
        facts.isPrepaymentPaid = order->hasStatus(PrepaymentStatus::PrepaymentPaid);
        facts.canValidate = order->canValidate();
        facts.isReadOnlyCart = order->isReadOnly || facts.hasPrepaymentRequest;
    }
    return facts;
}
