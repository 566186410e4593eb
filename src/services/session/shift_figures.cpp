/*
 * Works out the open shift's expected amounts from the synced transactions and the payment
 * entries, and carries a user's count over to freshly loaded figures. Call keepCounts() on the new
 * figures, with the old ones as its argument.
 */
#include "services/session/shift_figures.h"

#include "core/lists.h"
#include "domain/shifts/shift_totals.h"
#include "storage/database_controller.h"

void ShiftFigures::keepCounts(const ShiftFigures &earlier)
{
    for (POSShiftAmount &method : shift.profile.paymentMethods) {
        // Matched by id, not position; a method without an earlier counterpart keeps its new
        // figures.
        const auto *counted = firstWhere(earlier.shift.profile.paymentMethods,
                                         [&](const POSShiftAmount &other) { return other.id == method.id; });
        if (!counted)
            continue;
        // Cash keeps the counted amount itself, while other methods are worked out again from the
        // invoice count. A non-cash method with 0 invoices and a zero amount counts as not entered
        // and is left alone.
        if (method.isCash())
            method.closingAmount = counted->closingAmount;
        else if (counted->enteredInvoicesCount != 0 || counted->closingAmount != Money())
            method.updateClosingAmount(counted->enteredInvoicesCount);
    }
}

Task<std::optional<ShiftFigures>> loadShiftFigures(const POSDatabaseController *database, QString userId)
{
    auto shift = co_await database->getPOSShiftRepository().getOpenShift(userId);
    if (!shift)
        co_return std::nullopt;

    const auto repository = database->getPOSTransactionRepository();
    const auto transactions = co_await repository.getSyncedShiftTransactions(shift->id);
    const auto entries = co_await repository.getShiftPaymentEntries(shift->id);
    // Counted apart, because these sales are not in the sums.
    const int unsentCount = co_await repository.getUnsyncedOfflineTransactionCount(shift->id);
    shift->profile = calculateShiftAmounts(shift->profile, entries, transactions);
    co_return ShiftFigures{.shift = *shift,
                           .transactionsCount = static_cast<int>(transactions.size()),
                           .paymentEntriesCount = static_cast<int>(entries.size()),
                           .totalSoldItems = totalSoldItems(transactions),
                           .unsentCount = unsentCount};
}
