// How much goes back to the customer, and by which payment methods.
#pragma once

#include "components/forms/payments/payment_amount_fields.h"
#include "components/forms/payments/payment_method_selector.h"

class ReturnContext;
struct ReturnInvoice;

// The profile's methods or, where it restricts them, those that the invoice was paid with. All start at 0.
std::vector<POSPaymentMethod> refundMethods(const POSProfileData &profile, const ReturnInvoice &invoice);

class ReturnRefund : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isShown READ isShown NOTIFY changed)
    Q_PROPERTY(PaymentMethodSelector *selector READ selector CONSTANT)
    Q_PROPERTY(PaymentAmountFields *fields READ fields CONSTANT)

public:
    ReturnRefund(Controller *parent, ReturnContext &context);

    bool isShown() const;
    PaymentMethodSelector *selector() { return &m_selector; }
    PaymentAmountFields *fields() { return &m_fields; }

    // The value of the lines, as far as it was paid and has not been refunded.
    double amountToReturn() const;

    // These two show why they are false.
    bool checkAmounts() const;
    Task<bool> checkDrawer() const;

private:
    double totalPaidAmount() const;
    std::optional<double> maxAllowedAmount(const QString &methodId) const;
    bool isAmountDemanded() const;

    void follow();
    void selectMethod(const QString &methodId);
    void assignGrandTotalToSelectedPaymentMethod();

    ReturnContext &m_context;
    PaymentMethodSelector m_selector{this};
    PaymentAmountFields m_fields{this};
};
