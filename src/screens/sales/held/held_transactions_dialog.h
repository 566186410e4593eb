// The dialog in which the cashier picks one of the held sales.
#pragma once

#include "components/sale/holding/held_transaction_cubit.h"

class Navigator;

class HeldTransactionsDialogController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(HeldTransactionCubit *held MEMBER m_held CONSTANT)

public:
    explicit HeldTransactionsDialogController(HeldTransactionCubit *held) : m_held(held) {}

    void load() override;
    Q_INVOKABLE void choose(int row);
    std::optional<int> chosenRow() const { return m_chosenRow; }

private:
    HeldTransactionCubit *m_held;
    std::optional<int> m_chosenRow;
};

// The chosen row of `held`, once the dialog has closed.
Task<std::optional<int>> showHeldTransactionsSearchDialog(Navigator *navigator, HeldTransactionCubit *held);
