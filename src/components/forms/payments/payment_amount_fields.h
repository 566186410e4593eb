// What is paid by the selected payment method and what then remains, for a POSAmountFieldsWidget.
#pragma once

#include "core/controller.h"
#include "domain/profile/pos_profile_data.h"

#include <QtQml/qqml.h>

struct PaymentAmounts
{
    std::vector<POSPaymentMethod> methods;
    // Its entry in `methods`, when it has one, holds its amount.
    POSPaymentMethod selected;
    // To be paid, as a magnitude.
    double total = 0;
    bool allowShortPayment = false;
    std::optional<double> maxAllowedAmount;
};

// The owner keeps the payments: it stores what `paidEdited` reports, and nothing here ever resets them.
class PaymentAmountFields : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isShown READ isShown NOTIFY changed)
    Q_PROPERTY(QString paidText READ paidText NOTIFY changed)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)

public:
    using Controller::Controller;

    // May be called after every change: what the user typed stays while it reads as the selected method's amount.
    void show(PaymentAmounts amounts);

    bool isShown() const { return m_amounts.total > 0; }
    QString paidText() const { return m_paidText; }
    // Positive for change to give back, negative for what is still to be paid.
    QString remainingText() const;
    // Empty until the user has typed.
    QString errorText() const;

    Q_INVOKABLE void edit(const QString &text);

signals:
    void paidEdited(const QString &methodId, double amount);
    // For the owner to emit: the paid field takes the keyboard, with its text selected.
    void focusRequested();

private:
    double paid() const;
    double remaining() const;

    PaymentAmounts m_amounts;
    QString m_paidText;
    bool m_hasTyped = false;
};
