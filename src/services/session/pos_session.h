// An open shift with its profile's settings and the transaction being edited. Every POS screen gets its data here.
#pragma once

#include "domain/shifts/shift_models.h"
#include "services/sale/sales_transaction_view_model.h"
#include "services/session/pos_context.h"

class POSSession : public QObject, public POSContext, public std::enable_shared_from_this<POSSession>
{
    Q_OBJECT

public:
    // Fails when the settings of the shift's profile are not stored.
    static Task<Result<std::shared_ptr<POSSession>>> create(POSContext context, POSOpenShift openShift);

    // As it was when the session opened: its counts are not kept up.
    const POSOpenShift &openShift() const { return m_openShift; }

    const POSProfileData &profileData() const { return m_profileData; }
    QString sessionProfileId() const;
    // False, and no change, when no settings are stored.
    Task<bool> reloadProfileData();

    // Never null. Hold it across a co_await, and compare afterwards to learn whether it is still the current one.
    std::shared_ptr<SalesTransactionViewModel> currentTransaction() const { return m_currentTransaction; }
    void resetCurrentTransaction(bool isOnline);

signals:
    void profileDataChanged();
    // Another transaction, with another cart, is now the current one.
    void transactionReplaced();
    // Whichever transaction is current has changed, or was replaced.
    void transactionChanged();

private:
    POSSession(POSContext context, POSOpenShift openShift, POSProfileData profileData);

    void setCurrentTransaction(std::shared_ptr<SalesTransactionViewModel> transaction);

    POSOpenShift m_openShift;
    POSProfileData m_profileData;
    std::shared_ptr<SalesTransactionViewModel> m_currentTransaction;
};
