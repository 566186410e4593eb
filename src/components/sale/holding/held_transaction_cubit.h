// Parks the open sale while the next customer is served, lists the parked ones, and brings one back.
#pragma once

#include "components/sale/sale_context.h"
#include "domain/transactions/pos_transaction.h"
#include "kit/lists/record_list_model.h"

class SaleDetails;
class SaleLifecycle;
class SaleValidation;
struct CartLine;

// The rows have the roles `label` and `isSelected`.
class HeldTransactionCubit : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RecordList *heldTransactions READ heldTransactions CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)

public:
    HeldTransactionCubit(Controller *parent, SaleContext &context, SaleDetails &details, SaleValidation &validation,
                         SaleLifecycle &lifecycle);

    // Newest first.
    RecordListModel<POSTransaction> *heldTransactions() { return &m_held; }
    bool isLoading() const { return m_isLoading; }
    // Empty unless the last load failed.
    QString errorText() const { return m_errorText; }

    // Deletes the expired ones first.
    Task<> loadHeldTransactions();
    // These two ask before the open sale goes, and lock it meanwhile.
    Task<> holdCurrentTransaction();
    Task<> resumeHeldTransaction(POSTransaction held);

private:
    Task<bool> canHoldTransaction();
    POSTransaction recordOf(const SalesTransactionViewModel &sale) const;
    Task<bool> restore(POSTransaction held);
    Task<std::optional<CartLine>> lineOf(POSTransactionItem stored, int lineNumber) const;

    SaleContext &m_context;
    SaleDetails &m_details;
    SaleValidation &m_validation;
    SaleLifecycle &m_lifecycle;
    RecordListModel<POSTransaction> m_held;
    Observed<bool> m_isLoading{this};
    Observed<QString> m_errorText{this};
    // The one that the open sale came from.
    std::optional<QString> m_selectedId;
};
