// Counting one payment method at the end of a shift: cash as an amount, anything else as a number of invoices.
#pragma once

#include "components/forms/amounts/amount_field.h"
#include "domain/shifts/shift_models.h"

// Works on its own copy of the method. Nothing reaches the shift until the page's opener reads
// method() and stores it, as POSCloseShiftController::enterCount does.
class ClosingAmountController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool isCash READ isCash CONSTANT)
    Q_PROPERTY(QString currencyId READ currencyId CONSTANT)
    Q_PROPERTY(QString currencyTitle READ currencyTitle CONSTANT)
    Q_PROPERTY(AmountField *count READ count CONSTANT)
    Q_PROPERTY(QString closingAmount READ closingAmount NOTIFY changed)
    Q_PROPERTY(QString openingAmount READ openingAmount CONSTANT)
    Q_PROPERTY(QString expectedAmount READ expectedAmount CONSTANT)
    Q_PROPERTY(QString expectedInvoices READ expectedInvoices CONSTANT)
    Q_PROPERTY(QString difference READ difference NOTIFY changed)

public:
    ClosingAmountController(POSShiftAmount method, TitledItem currency);

    // With what has been entered.
    const POSShiftAmount &method() const { return m_method; }

    QString title() const { return m_method.title; }
    // Decides the options of the field, the value it starts with, and how an edit and the
    // difference are read.
    bool isCash() const { return m_method.isCash(); }
    QString currencyId() const { return m_currency.id; }
    QString currencyTitle() const { return m_currency.title; }
    AmountField *count() { return &m_count; }
    // Announced through changed, like the difference, because takeCount alters the method behind
    // it. The opening and expected figures are constant, as nothing here writes them.
    QString closingAmount() const { return asFixed(m_method.closingAmount.amount()); }
    QString openingAmount() const { return asFixed(m_method.openingAmount.amount()); }
    QString expectedAmount() const { return asFixed(m_method.expectedClosingAmount.amount()); }
    QString expectedInvoices() const { return QString::number(m_method.transactionCount.count); }
    QString difference() const;

private:
    // Runs on each edit of the field, so the method is up to date without a separate step to
    // confirm.
    void takeCount(double value);

    // Must stay above m_count, whose options are chosen by isCash() during construction.
    POSShiftAmount m_method;
    TitledItem m_currency;
    AmountField m_count;
};
