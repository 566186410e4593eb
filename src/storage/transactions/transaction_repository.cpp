/*
 * Runs each operation on stored transactions as a task of the database, and fills in titles and
 * sales persons for the records it hands out. Storing a transaction also moves its stock, drafts
 * included, so deleting one has to move the stock back, which the helper undo() does for every
 * deletion here. When a record becomes synced, earlier synced records of the same server document
 * are undone, so that their goods do not count twice.
 */
#include "storage/transactions/transaction_repository.h"

#include "core/clock.h"
#include "core/dates.h"
#include "core/lists.h"
#include "core/localizations.h"
#include "core/logging.h"
#include "storage/database.h"
#include "storage/lookups/lookup_daos.h"
#include "storage/transactions/payment_entry_dao.h"
#include "storage/transactions/stock_movement.h"
#include "storage/transactions/transaction_dao.h"
#include "storage/translation_dao.h"

using Transactions = POSTransactionRepository::Transactions;

namespace {

const Logger logger = makeLogger("Transaction Repository");

// Takes each row as a plain POSTransaction, which drops the fields that POSTransactionEntity adds,
// such as isDraft and lastSync. Titles are looked up in the given language.
Transactions toRecords(Connection &db, const QString &language, const POSTransactionDAO::Rows &rows)
{
    return mapL(rows, [&](POSTransaction record) {
        record.customer = POSTranslationDAO::get(db, language, record.customer.id);
        record.currency = POSTranslationDAO::get(db, language, record.currency.id);
        for (auto &payment : record.payments)
            payment.paymentMethod = POSTranslationDAO::get(db, language, payment.paymentMethod.id);
        // A sales person that the look-up does not find keeps its id and shows it as the title,
        // instead of vanishing from the record.
        if (const auto id = POSTransactionDAO::getSalesPersonId(db, *record.dbTransactionId))
            record.salesPerson = salesPersonDAO.getById(db, *id).value_or(TitledItem{*id, *id});
        return record;
    });
}

// The record must come with its lines and its row id: the stock is moved back by the lines in
// memory, and without them the rows would go while the stock stayed as it was.
void undo(Connection &db, const POSTransaction &transaction)
{
    StockMovement::undo(db, transaction);
    POSTransactionDAO::deleteTransaction(db, *transaction.dbTransactionId);
}

void deleteDrafts(Connection &db, const POSTransactionDAO::Rows &drafts)
{
    if (!drafts.empty())
        logger.info(QString("Cleaning up %1 draft transaction(s)").arg(drafts.size()));
    for (const auto &draft : drafts) {
        const auto saleId = draft.transactionId.value_or(QString());
        logger.info(QString("Deleting %1 draft transaction %2 (%3)")
                        .arg(toString(draft.transactionType), QString::number(*draft.dbTransactionId), saleId));
        // A submission that got no answer may have been booked all the same; these ids are what is left to find it by.
        if (!draft.isHeld) {
            logger.warning("Deleting " + saleId
                           + ", whose submission was not confirmed. Invoice: " + draft.serverId.value_or("none"));
        }
        undo(db, draft);
    }
}

// If rows 5 and 9 are sales of the same document, both have taken its goods out. Undoing row 5
// leaves the one movement of row 9, and the serials that row 9 holds stay as it set them.
void deleteEarlierRecordsOf(Connection &db, const QString &transactionId)
{
    for (const auto &earlier : POSTransactionDAO::getEarlierRecordsOf(db, transactionId)) {
        // These rows were found by a server id that is not empty, so each has one to dereference.
        logger.info(transactionId + " replaces " + earlier.transactionId.value_or(QString()) + " as the record of "
                    + *earlier.serverId);
        undo(db, earlier);
    }
}

} // namespace

Task<POSTransaction> POSTransactionRepository::createTransaction(POSTransaction transaction, StoreAs marks) const
{
    // The marks fill isDraft and isSynced by position, so the order of the fields in
    // POSTransactionEntity matters. For any other value of StoreAs both are false, as the upload
    // queues require.
    POSTransactionEntity entity{std::move(transaction), marks == StoreAs::Draft, marks == StoreAs::Synced};
    // The record counts as synced at its own time stamp, not at the time of storing.
    if (marks == StoreAs::Synced)
        entity.lastSync = DateTimeHelper::toUtcTimeStamp(entity.timestamp);
    // The task owns the entity, and is mutable because creating the row writes the new ids into
    // it.
    auto store = [entity = std::move(entity), marks, language = m_languageCode](Connection &db) mutable {
        POSTranslationDAO::set(db, language, entity.customer);
        POSTranslationDAO::set(db, language, entity.currency);
        // Has to come before the two steps below. It sets the transactionId by which earlier
        // records are found, and it stores the new lines, without which undoing an earlier record
        // would change serials that this one has just moved.
        POSTransactionDAO::createTransaction(db, entity);
        StockMovement::apply(db, entity);
        if (marks == StoreAs::Synced)
            deleteEarlierRecordsOf(db, *entity.transactionId);
        return POSTransaction(entity);
    };
    return marks == StoreAs::Synced ? m_database.record(std::move(store)) : m_database.write(std::move(store));
}

Task<> POSTransactionRepository::markSyncedOrSubmitted(QStringList transactionIds, QDateTime time) const
{
    return m_database.record([=](Connection &db) {
        // All marks are set before anything is cleaned up: an earlier record is found only once it
        // is synced itself, and it may be another one of this list.
        POSTransactionDAO::markSyncedOrSubmitted(db, transactionIds, time);
        for (const auto &id : transactionIds)
            deleteEarlierRecordsOf(db, id);
    });
}

Task<> POSTransactionRepository::markSyncFailed(QStringList transactionIds, QDateTime time) const
{
    // Only the marks change. The sale stands, so its stock stays moved while it waits for another
    // attempt.
    return m_database.write([=](Connection &db) { POSTransactionDAO::markSyncFailed(db, transactionIds, time); });
}

Task<> POSTransactionRepository::markSubmissionFailed(QString transactionId, QDateTime time) const
{
    // The stock stays moved here too, but as the sale is a draft again, deleting it as one can
    // still put the goods back.
    return m_database.write([=](Connection &db) { POSTransactionDAO::markSubmissionFailed(db, transactionId, time); });
}

Task<Transactions> POSTransactionRepository::getNeverSyncedOfflineTransactions() const
{
    return m_database.read([language = m_languageCode](Connection &db) {
        // Gives no more than syncBatchSize sales at a time. Further ones come up once these have
        // been marked.
        return toRecords(db, language, POSTransactionDAO::getNeverSyncedOfflineTransactions(db, syncBatchSize));
    });
}

Task<Transactions> POSTransactionRepository::getFailedOfflineTransactions() const
{
    return m_database.read([language = m_languageCode](Connection &db) {
        return toRecords(db, language, POSTransactionDAO::getFailedOfflineTransactions(db, syncBatchSize));
    });
}

Task<int> POSTransactionRepository::getUnsyncedOfflineTransactionCount(std::optional<QString> shiftId) const
{
    return m_database.read(
        [shiftId](Connection &db) { return POSTransactionDAO::countUnsyncedOfflineTransactions(db, shiftId); });
}

Task<Transactions> POSTransactionRepository::getShiftTransactions(QString shiftId) const
{
    return m_database.read([shiftId, language = m_languageCode](Connection &db) {
        return toRecords(db, language, POSTransactionDAO::getShiftTransactions(db, shiftId));
    });
}

Task<Transactions> POSTransactionRepository::getSyncedShiftTransactions(QString shiftId) const
{
    return m_database.read([shiftId, language = m_languageCode](Connection &db) {
        return toRecords(db, language, POSTransactionDAO::getSyncedShiftTransactions(db, shiftId));
    });
}

Task<> POSTransactionRepository::addPaymentEntry(POSPaymentEntry entry) const
{
    return m_database.record(
        [entry = std::move(entry)](Connection &db) { POSPaymentEntryDAO::addPaymentEntry(db, entry); });
}

Task<std::vector<POSPaymentEntry>> POSTransactionRepository::getShiftPaymentEntries(QString shiftId) const
{
    return m_database.read(
        [shiftId](Connection &db) { return POSPaymentEntryDAO::getShiftPaymentEntries(db, shiftId); });
}

Task<Transactions> POSTransactionRepository::getActiveHeldTransactions(int minutes) const
{
    // The limit is worked out when the method is called, not when the task runs, so a wait in
    // between does not shift it.
    return m_database.read([oldest = minutesAgo(minutes), language = m_languageCode](Connection &db) {
        return toRecords(db, language, POSTransactionDAO::getActiveHeldTransactions(db, oldest));
    });
}

Task<int> POSTransactionRepository::getNumActiveHeldTransactions(int minutes) const
{
    return m_database.read([oldest = minutesAgo(minutes)](Connection &db) {
        // Counts the same selection that getActiveHeldTransactions() lists, but spares the look-up
        // of titles.
        return int(POSTransactionDAO::getActiveHeldTransactions(db, oldest).size());
    });
}

Task<> POSTransactionRepository::deleteExpiredHeldTransactions(int minutes) const
{
    // With 30 minutes, a held sale made 31 minutes ago is deleted and one made 29 minutes ago
    // stays.
    return m_database.write([oldest = minutesAgo(minutes)](Connection &db) {
        deleteDrafts(db, POSTransactionDAO::getExpiredHeldTransactions(db, oldest));
    });
}

Task<> POSTransactionRepository::deleteDraftTransactions(bool clearHeld) const
{
    // The database is captured by reference and asked while the task runs, so it must outlive the
    // task.
    return m_database.write([clearHeld, &database = m_database](Connection &db) {
        // Without clearHeld only drafts that are not held come back, so as long as records are
        // owed, nothing is left to delete.
        auto drafts = POSTransactionDAO::getDraftTransactions(db, clearHeld);
        // One of them may be a booked sale whose mark is still to be written.
        if (database.owesRecords())
            std::erase_if(drafts, [](const POSTransaction &draft) { return !draft.isHeld; });
        deleteDrafts(db, drafts);
    });
}

// Returns the reason why nothing was deleted, or nothing once the sale is gone. The row is read in
// the same task that deletes it, so the checks are made on the very record that is undone.
Task<ValidationError> POSTransactionRepository::deleteHeldTransaction(QString transactionId) const
{
    return m_database.write([transactionId](Connection &db) -> ValidationError {
        const auto row = POSTransactionDAO::getTransactionById(db, transactionId);
        if (!row)
            return valueOfFormat("stored_transaction_not_found", {transactionId});
        if (!row->isHeld)
            return valueOf("cannot_delete_non_held_transaction");
        if (!row->isDraft)
            return valueOf("held_transaction_must_be_draft");
        undo(db, *row);
        return std::nullopt;
    });
}

Task<bool> POSTransactionRepository::deleteDraftTransaction(QString transactionId) const
{
    return m_database.write([transactionId](Connection &db) {
        const auto row = POSTransactionDAO::getTransactionById(db, transactionId);
        // A finished sale is refused just like an unknown id. Held drafts are accepted, as isHeld
        // is not asked for here.
        if (!row || !row->isDraft)
            return false;
        undo(db, *row);
        return true;
    });
}

QDateTime POSTransactionRepository::minutesAgo(int minutes) const
{
    // The LL makes the product 64 bits wide; as an int it would overflow beyond 35,791,394
    // minutes.
    return m_clock.now().addSecs(-60LL * minutes);
}
