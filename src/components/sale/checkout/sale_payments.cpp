/*
 * Keeps the payment tiles and the amount field in step with the open sale, in both directions.
 * What the cashier does in them is written to the sale, and each change that the session signals
 * is read back and shown in both. A proposed amount is corrected along the way whenever the amount
 * due changes.
 */
#include "components/sale/checkout/sale_payments.h"

#include "components/sale/sale_context.h"
#include "core/money.h"
#include "domain/shifts/shift_totals.h"
#include "services/session/pos_session.h"

#include <cmath>

SalePayments::SalePayments(Controller *parent, SaleContext &context) : Controller(parent), m_context(context)
{
    connect(context.session.get(), &POSSession::transactionChanged, this, &SalePayments::follow);
    connect(&m_selector, &PaymentMethodSelector::selected, this, &SalePayments::selectMethod);
    connect(&m_fields, &PaymentAmountFields::paidEdited, this,
            [this](const QString &, double amount) { updatePaymentAmount(amount); });
    follow();
}

void SalePayments::propose()
{
    // This is read before the assignment below, which would make an untouched sale look paid.
    const bool isUnpaid = m_context.sale()->totalPaidAmount() == 0;
    assignTotalGrandToSelectedPaymentMethod();
    m_isProposal = isUnpaid;
    emit m_fields.focusRequested();
}

void SalePayments::assignRemainingToSelectedPaymentMethod()
{
    if (const double unpaid = m_context.sale()->totalUnpaidAmount(); unpaid > 0)
        updatePaymentAmount(unpaid);
}

void SalePayments::follow()
{
    const auto sale = m_context.sale();
    if (!sale->isLoaded())
        return;
    if (!sale->hasCheckedOut())
        m_isProposal = false;
    // Payment amounts carry no sign, so an outstanding -50 is shown and proposed as 50.
    const double due = Money(std::abs(sale->cart.outstandingAmount())).amount();
    // The amount is written only when it differs. A call to follow that this write sets off finds
    // both equal and goes on to the display instead of looping.
    if (m_isProposal && sale->isEditable() && sale->selectedPaymentMethod().amount != due)
        return sale->updatePaymentAmount(due);

    const POSProfileData &profile = m_context.profile();
    m_selector.show(sale->payments(), sale->selectedPaymentMethod().id, profile.currency.title);
    m_fields.show({.methods = sale->payments(),
                   .selected = sale->selectedPaymentMethod(),
                   .total = due,
                   .allowShortPayment = profile.allowPartialPayment || m_context.isReturn()});
}

void SalePayments::selectMethod(const QString &methodId)
{
    if (!m_context.isOpen())
        return;
    const auto sale = m_context.sale();
    // The flag is cleared before the payments are, so that a follow set off by clearing them does
    // not propose the amount again for the old method.
    if (std::exchange(m_isProposal, false))
        sale->clearPayments();
    sale->selectPaymentMethod(methodId);
    assignTotalGrandToSelectedPaymentMethod();
    if (methodId == cashPaymentName)
        emit m_fields.focusRequested();
}

void SalePayments::assignTotalGrandToSelectedPaymentMethod()
{
    const auto sale = m_context.sale();
    if (sale->isAmountAssigned || sale->totalPaidAmount() > 0)
        return;
    sale->updatePaymentAmount(std::abs(sale->cart.outstandingAmount()));
    sale->isAmountAssigned = true;
}

void SalePayments::updatePaymentAmount(double amount)
{
    // A sale that is not open takes no new amount, and follow puts its own amount back into the
    // field.
    if (!m_context.isOpen())
        return follow();
    m_isProposal = false;
    m_context.sale()->updatePaymentAmount(amount);
}
