// A sale or return that was made offline, as it is uploaded.
#pragma once

#include "server/invoices/invoice_parts.h"

#include <QDateTime>

#include <vector>

struct ItemUnitOfMeasurement;
struct POSTransaction;

// It names no unit, so all its figures are in the item's default one.
struct POSSyncItemInputModel
{
    QString id;
    int lineNumber = 0;
    double quantity = 0;
    // Before the discount.
    double rate = 0;
    // For one unit, despite its name.
    double totalAppliedDiscountValue = 0;
};

struct SyncTransactionsIn
{
    bool isReturn = false;
    QString localId;
    QString openShift;
    QString user;
    QString deviceId;
    std::optional<QString> returnedInvoice;
    QDateTime timestamp;
    double changeAmount = 0;
    QString currency;
    QString customer;
    std::vector<InvoicePayment> payments;
    std::vector<POSSyncItemInputModel> items;
    double grandTotalDiscountPercentage = 0;
    double grandTotalDiscountValue = 0;
    std::optional<bool> bypassGrandTotalDiscountValidations;
    std::optional<QString> notes;
    std::optional<bool> needsReview;
    std::vector<SalesPersonIn> salesPersons;
    std::optional<QString> dueDate;

    // `units` are those of the transaction's items; a line whose unit is not among them goes as it is.
    // Throws for a transaction that has not been stored.
    static SyncTransactionsIn fromDomainModel(const POSTransaction &transaction,
                                              const std::vector<ItemUnitOfMeasurement> &units);
};

void wireFields(Wire &wire, SyncTransactionsIn &transaction);
