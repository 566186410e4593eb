// The sales, returns, held carts and payment entries of this device, and what they do to the local stock.
#pragma once

#include "core/result.h"
#include "core/task.h"
#include "domain/transactions/payment_entry.h"
#include "domain/transactions/pos_transaction.h"

class Clock;
class POSDatabase;

// The marks with which a transaction is first stored.
enum class StoreAs {
    // Held, or about to be submitted. Deleting a draft gives its stock back.
    Draft,
    // Finished offline, and left to the background sync.
    Queued,
    // The server has it already.
    Synced
};

// Each operation takes effect completely or, when it throws, not at all. What the server has booked (a synced mark,
// a transaction stored as synced, a payment entry) is then written as soon as the file allows: do not repeat the call.
class POSTransactionRepository
{
public:
    using Transactions = std::vector<POSTransaction>;

    static constexpr int syncBatchSize = 5;

    // Titles are stored and looked up in that language.
    POSTransactionRepository(POSDatabase &database, Clock &clock, QString languageCode)
        : m_database(database), m_clock(clock), m_languageCode(std::move(languageCode))
    {}

    // Stores the transaction and changes the stock. It comes back with its row id and its sale id.
    Task<POSTransaction> createTransaction(POSTransaction transaction, StoreAs marks = StoreAs::Draft) const;

    // An invoice that was sent for approval and is paid later has two records of one `serverId`. Once the second is
    // synced the first is deleted, so that the shift and the stock count the invoice once.
    Task<> markSyncedOrSubmitted(QStringList transactionIds, QDateTime time) const;

    // Puts them at the end of the failed queue.
    Task<> markSyncFailed(QStringList transactionIds, QDateTime time) const;

    // It stays a draft, which the background sync leaves alone.
    Task<> markSubmissionFailed(QString transactionId, QDateTime time) const;

    // The next batch of each upload queue, longest waiting first.
    Task<Transactions> getNeverSyncedOfflineTransactions() const;
    Task<Transactions> getFailedOfflineTransactions() const;

    // Both queues together: of one shift, or of all.
    Task<int> getUnsyncedOfflineTransactionCount(std::optional<QString> shiftId = {}) const;

    // Drafts and held sales included.
    Task<Transactions> getShiftTransactions(QString shiftId) const;
    Task<Transactions> getSyncedShiftTransactions(QString shiftId) const;

    Task<> addPaymentEntry(POSPaymentEntry entry) const;
    Task<std::vector<POSPaymentEntry>> getShiftPaymentEntries(QString shiftId) const;

    // The held sales that are at most that old, newest first.
    Task<Transactions> getActiveHeldTransactions(int minutes) const;
    Task<int> getNumActiveHeldTransactions(int minutes) const;

    Task<> deleteExpiredHeldTransactions(int minutes) const;
    Task<> deleteDraftTransactions(bool clearHeld) const;
    Task<ValidationError> deleteHeldTransaction(QString transactionId) const;

    // False, and no change, when no draft has that id.
    Task<bool> deleteDraftTransaction(QString transactionId) const;

private:
    QDateTime minutesAgo(int minutes) const;

    POSDatabase &m_database;
    Clock &m_clock;
    QString m_languageCode;
};
