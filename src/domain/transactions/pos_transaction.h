// A sale, a return or a held cart as this device stores it.
#pragma once

#include "core/titled_item.h"
#include "domain/transactions/transaction_type.h"

#include <QDateTime>

#include <optional>
#include <vector>

struct CartLine;

struct POSTransactionItem
{
    QString id;
    QString title;
    double priceListRate = 0;
    double taxPercent = 0;
    // Despite its name the line's entered rate: after the discount, with the included taxes.
    double untaxedPrice = 0;
    // For one unit.
    double discountValue = 0;
    double quantity = 0;
    int lineNumber = 0;
    std::optional<QString> serialNumber;
    std::optional<QString> batchNumber;
    std::optional<QString> selectedUOM;
    // The line's origin price, or else its price-list rate.
    double basePrice = 0;

    static POSTransactionItem fromTableItem(const CartLine &line);

    bool operator==(const POSTransactionItem &) const = default;
};

struct POSPayment
{
    TitledItem paymentMethod;
    double paidAmount = 0;

    bool operator==(const POSPayment &) const = default;
};

struct POSTransaction
{
    // The row and the local sale id ("POS-...") are given when the transaction is first stored.
    std::optional<qint64> dbTransactionId;
    std::optional<QString> transactionId;
    // The server's draft invoice, when the cart was validated.
    std::optional<QString> serverId;
    TransactionType transactionType = TransactionType::Sales;
    QString shiftId;
    QString userId;
    QString deviceId;
    std::optional<QString> returnedInvoiceId;
    std::optional<QString> deviceName;
    QDateTime timestamp;
    TitledItem currency;
    // Never negative, not even for a return.
    double grandTotal = 0;
    std::optional<QString> notes;
    std::optional<bool> needsReview;
    bool isHeld = false;
    bool isReadOnly = false;
    double changeAmount = 0;
    TitledItem customer;
    // What the customer owed around an online sale. They are for its receipt and are not stored.
    double balanceBefore = 0;
    double balanceAfter = 0;
    std::vector<POSPayment> payments;
    std::vector<POSTransactionItem> items;
    bool forceOnline = false;
    double grandTotalDiscountPercentage = 0;
    double grandTotalDiscountValue = 0;
    std::optional<bool> bypassGrandTotalDiscountValidations;
    std::optional<TitledItem> salesPerson;
    std::optional<QString> dueDate;

    bool isReturn() const { return transactionType == TransactionType::Returns; }
    double totalQuantity() const;

    bool operator==(const POSTransaction &) const = default;
};
