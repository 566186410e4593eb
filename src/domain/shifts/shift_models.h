// A shift, the POS profile that it is opened on, and its amounts for each payment method.
#pragma once

#include "core/money.h"
#include "core/titled_item.h"

#include <vector>

// The server's name both for the type of cash-like payment methods and for the method that gives change.
inline const QString cashPaymentName = QStringLiteral("Cash");

struct PaymentMethodCount
{
    QString paymentMethod;
    int count = 0;

    bool operator==(const PaymentMethodCount &) const = default;
};

// One payment method in a shift. At closing, cash is counted as an amount and any other type as a number of invoices.
struct POSShiftAmount
{
    QString id;
    QString title;
    QString type;
    Money openingAmount;
    Money closingAmount;
    int enteredInvoicesCount = 0;
    Money expectedClosingAmount;
    PaymentMethodCount transactionCount;
    PaymentMethodCount paymentEntryCount;
    // The opening amount may not be edited.
    bool isReadOnly = false;

    bool isCash() const { return type == cashPaymentName; }
    // The number that is reported when the shift closes.
    int transactionsCount() const { return isCash() ? transactionCount.count : enteredInvoicesCount; }
    Money closingDifference() const { return expectedClosingAmount - closingAmount; }
    int differenceInvoices() const { return transactionCount.count - enteredInvoicesCount; }
    // What was counted is not yet what is expected.
    bool isMandatory() const { return isCash() ? closingAmount != expectedClosingAmount : differenceInvoices() != 0; }

    // Takes the number of invoices that were counted. Only the right number vouches for the expected amount.
    void updateClosingAmount(int invoicesCount)
    {
        enteredInvoicesCount = invoicesCount;
        closingAmount = differenceInvoices() == 0 ? expectedClosingAmount : Money();
    }

    bool operator==(const POSShiftAmount &) const = default;
};

// The signed-in user's roles on a profile.
struct ProfileUser
{
    bool cashier = true;
    bool sales = true;

    bool operator==(const ProfileUser &) const = default;
};

struct POSProfile
{
    QString id;
    QString title;
    TitledItem currency;
    std::vector<POSShiftAmount> paymentMethods;
    ProfileUser user;
    bool separateCashierFromSalesUser = false;

    bool operator==(const POSProfile &) const = default;
};

struct POSOpenShift
{
    QString id;
    POSProfile profile;
    // When it was opened: UTC, as ISO-8601 text.
    QString timestamp;

    bool operator==(const POSOpenShift &) const = default;
};
