/*
 * Loads the held sales into a dialog, keeps the row that is picked, and gives it to the waiting
 * caller once the dialog closes, or nothing if no row was chosen.
 */
#include "screens/sales/held/held_transactions_dialog.h"

#include "core/navigator.h"

void HeldTransactionsDialogController::load()
{
    m_held->start(m_held->loadHeldTransactions());
}

void HeldTransactionsDialogController::choose(int row)
{
    if (isClosed() || m_held->isLoading())
        return;
    m_chosenRow = row;
    accept();
}

Task<std::optional<int>> showHeldTransactionsSearchDialog(Navigator *navigator, HeldTransactionCubit *held)
{
    const auto dialog = makeController<HeldTransactionsDialogController>(held);
    // The local pointer is still needed afterwards, to read the row.
    co_await navigator->showDialog({"HeldTransactionsDialog", dialog});
    co_return dialog->chosenRow();
}
