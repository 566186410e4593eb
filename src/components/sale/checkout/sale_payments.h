// The payment tiles and the amount field of a sale.
#pragma once

#include "components/forms/payments/payment_amount_fields.h"
#include "components/forms/payments/payment_method_selector.h"

class SaleContext;

// The amounts are the transaction's, and cannot be changed once it is being stored.
class SalePayments : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PaymentMethodSelector *selector READ selector CONSTANT)
    Q_PROPERTY(PaymentAmountFields *fields READ fields CONSTANT)

public:
    SalePayments(Controller *parent, SaleContext &context);

    PaymentMethodSelector *selector() { return &m_selector; }
    PaymentAmountFields *fields() { return &m_fields; }

    // For the payment panel that opens: proposes the amount due, and gives its field the keyboard.
    void propose();
    Q_INVOKABLE void assignRemainingToSelectedPaymentMethod();

private:
    void follow();
    void selectMethod(const QString &methodId);
    void assignTotalGrandToSelectedPaymentMethod();
    void updatePaymentAmount(double amount);

    SaleContext &m_context;
    PaymentMethodSelector m_selector{this};
    PaymentAmountFields m_fields{this};
    // The cashier has yet to touch the proposed amount, so it follows the total and the first method that they choose.
    bool m_isProposal = false;
};
