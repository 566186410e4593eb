/*
 * Works out what a shift should hold at closing, and its totals. For each payment method, the
 * opening amount is joined by what transactions and payment entries brought in, with money paid
 * out counted as negative. The two takenIn overloads give one record's share, so that a single
 * lambda can sum both lists.
 */
#include "domain/shifts/shift_totals.h"

#include "core/lists.h"
#include "core/text.h"

namespace {

Money takenIn(const POSTransaction &transaction, const QString &methodId)
{
    const auto *payment =
        firstWhere(transaction.payments, [&](const auto &paid) { return paid.paymentMethod.id == methodId; });
    // A method that the transaction was not paid with adds 0.
    double amount = payment ? payment->paidAmount : 0;
    // Cash beyond the total went back as change.
    if (methodId == cashPaymentName)
        amount = std::min(amount, transaction.grandTotal);
    // The sign comes last, after the limit on cash. Cash of 100 for a total of 80 counts as 80,
    // and a return paid with 30 by card counts as -30 for the card.
    return Money(transaction.isReturn() ? -amount : amount);
}

Money takenIn(const POSPaymentEntry &entry, const QString &methodId)
{
    if (entry.modeOfPayment != methodId)
        return {};
    // A Pay entry is money going out. The server's text is compared without regard to case.
    return Money(equalsIgnoreCase(entry.mode, toString(POSPaymentMode::Pay)) ? -entry.amount : entry.amount);
}

} // namespace

POSShiftAmount calculateTotalInShiftForPaymentMethod(POSShiftAmount method, const std::vector<POSPaymentEntry> &entries,
                                                     const std::vector<POSTransaction> &transactions)
{
    const auto taken = [&](const auto &record) { return takenIn(record, method.id); };
    // Opening with 100, sales of 80, a return of 30 and a Pay entry of 20 give 100 + 50 - 20 =
    // 130. The result is assigned and not added to the old value, so a repeated calculation does
    // not count anything twice.
    method.expectedClosingAmount = method.openingAmount + sumOf(transactions, taken) + sumOf(entries, taken);
    return method;
}

POSProfile calculateShiftAmounts(POSProfile profile, const std::vector<POSPaymentEntry> &entries,
                                 const std::vector<POSTransaction> &transactions)
{
    // The calculation works on a copy, so its result has to be stored back.
    for (auto &method : profile.paymentMethods)
        method = calculateTotalInShiftForPaymentMethod(method, entries, transactions);
    return profile;
}

double totalSoldItems(const std::vector<POSTransaction> &transactions)
{
    return sumOf(transactions, [](const POSTransaction &transaction) {
        // Returned quantities are taken off, so the total falls below 0 when more came back than
        // was sold.
        return transaction.isReturn() ? -transaction.totalQuantity() : transaction.totalQuantity();
    });
}

Money totalClosingAmounts(const std::vector<POSShiftAmount> &methods)
{
    return sumOf(methods, &POSShiftAmount::closingAmount);
}

Money expectedTotalClosingAmounts(const std::vector<POSShiftAmount> &methods)
{
    return sumOf(methods, &POSShiftAmount::expectedClosingAmount);
}

bool handlesCash(const POSProfile &profile)
{
    // The cashier role counts only where the profile separates the roles.
    return !profile.separateCashierFromSalesUser || profile.user.cashier;
}
