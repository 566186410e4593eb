// The rows of stored transactions: headers with their marks, lines, payments and sales persons.
#pragma once

#include "domain/transactions/pos_transaction.h"

class Connection;

// The customer, the currency and the payment methods have ids only: their titles lie in the translations.
struct POSTransactionEntity : POSTransaction
{
    bool isDraft = true;
    std::optional<bool> isSynced = false;
    std::optional<bool> hasFailed = false;
    std::optional<QString> lastSync;
};

namespace POSTransactionDAO {

using Rows = std::vector<POSTransactionEntity>;

// Gives the entity its row id and its sale id.
void createTransaction(Connection &db, POSTransactionEntity &entity);
void deleteTransaction(Connection &db, qint64 dbTransactionId);

std::optional<POSTransactionEntity> getTransactionById(Connection &db, const QString &transactionId);
std::optional<QString> getSalesPersonId(Connection &db, qint64 dbTransactionId);
bool isSerialUsedAfter(Connection &db, const QString &serialNumber, qint64 dbTransactionId);

Rows getNeverSyncedOfflineTransactions(Connection &db, int limit);
Rows getFailedOfflineTransactions(Connection &db, int limit);
int countUnsyncedOfflineTransactions(Connection &db, const std::optional<QString> &shiftId);

Rows getShiftTransactions(Connection &db, const QString &shiftId);
Rows getSyncedShiftTransactions(Connection &db, const QString &shiftId);

// The synced records, stored before this one, of the same document on the server.
Rows getEarlierRecordsOf(Connection &db, const QString &transactionId);

// Newest first. A held sale is active when it was made in the second of `oldest` or later.
Rows getDraftTransactions(Connection &db, bool includeHeld);
Rows getActiveHeldTransactions(Connection &db, const QDateTime &oldest);
Rows getExpiredHeldTransactions(Connection &db, const QDateTime &oldest);

void markSyncedOrSubmitted(Connection &db, const QStringList &transactionIds, const QDateTime &time);
void markSyncFailed(Connection &db, const QStringList &transactionIds, const QDateTime &time);
void markSubmissionFailed(Connection &db, const QString &transactionId, const QDateTime &time);

} // namespace POSTransactionDAO
