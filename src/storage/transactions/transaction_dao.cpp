/*
 * Keeps a transaction as a header row, with lines, payments and a sales person in tables of their
 * own that carry its dbTransactionId. Whole transactions are read through select(), which fetches
 * the headers and then attaches lines and payments; the sales person is asked for separately.
 * Creating one starts with the header, as the row id it gets goes into the sale id and into the
 * other rows. Marks on the header, such as isDraft and isSynced, decide which queue or list a
 * transaction turns up in.
 */
#include "storage/transactions/transaction_dao.h"

#include "core/dates.h"
#include "storage/table.h"

using DateTimeHelper::toUtcTimeStamp;
using POSTransactionDAO::Rows;

namespace {

// Adds the row id of the header to a line or a payment, so that it is stored as a column and
// withParts() can tell which transaction the part belongs to.
template <typename Part>
struct PartEntity : Part
{
    qint64 dbTransactionId = 0;
};

// Throws for a value that could not be read, instead of going on with a default type or time. A
// single such row fails the whole query that includes it.
template <typename T>
T parsed(std::optional<T> value, const QString &text)
{
    if (!value)
        throw DatabaseError("A stored transaction holds the unreadable value " + text.toStdString());
    return *value;
}

const Table<POSTransactionEntity>
    headers("POSTransactionEntity",
            {COLUMN(dbTransactionId),
             COLUMN(transactionId),
             COLUMN(serverId),
             {"transactionType", [](const POSTransaction &row) { return toString(row.transactionType); },
              [](POSTransaction &row, const QString &text) {
                  row.transactionType = parsed(transactionTypeFromString(text), text);
              }},
             COLUMN(shiftId),
             COLUMN(userId),
             COLUMN(deviceId),
             {"customerId", FIELD(customer.id)},
             COLUMN(grandTotal),
             COLUMN(changeAmount),
             {"currency", FIELD(currency.id)},
             {"timestamp", [](const POSTransaction &row) { return toUtcTimeStamp(row.timestamp); },
              [](POSTransaction &row, const QString &text) {
                  row.timestamp = parsed(DateTimeHelper::parseTimeStamp(text), text).toLocalTime();
              }},
             COLUMN(forceOnline),
             COLUMN(isDraft),
             COLUMN(isHeld),
             COLUMN(isReadOnly),
             COLUMN(isSynced),
             COLUMN(hasFailed),
             COLUMN(lastSync),
             COLUMN(deviceName),
             COLUMN(returnedInvoiceId),
             COLUMN(notes),
             COLUMN(needsReview),
             COLUMN(grandTotalDiscountPercentage),
             COLUMN(grandTotalDiscountValue),
             COLUMN(bypassGrandTotalDiscountValidations),
             COLUMN(dueDate)});

const Table<PartEntity<POSTransactionItem>>
    lines("POSTransactionItemEntity",
          {COLUMN(dbTransactionId), COLUMN(lineNumber), COLUMN(id), COLUMN(title), COLUMN(quantity),
           COLUMN(untaxedPrice), COLUMN(priceListRate), COLUMN(discountValue), COLUMN(taxPercent), COLUMN(serialNumber),
           COLUMN(batchNumber), COLUMN(selectedUOM), COLUMN(basePrice)});

const Table<PartEntity<POSPayment>> payments("POSPaymentEntity", {COLUMN(dbTransactionId),
                                                                  {"paymentMethod", FIELD(paymentMethod.id)},
                                                                  COLUMN(paidAmount)});

// A comparison with NULL is not true in SQL, so a row whose isSynced is NULL is not among these.
const std::string awaitingUpload = "WHERE isDraft = 0 AND isSynced = 0 AND forceOnline = 0 ";
const std::string heldDraft = "WHERE isDraft = 1 AND isHeld = 1 ";
const std::string newestFirst = " ORDER BY dbTransactionId DESC";
// Should several rows share a transaction id, the one with the highest row id is taken.
const std::string withId = "WHERE transactionId = ?1" + newestFirst + " LIMIT 1";
// The ids are bound as one JSON array, so the statement is the same for any number of them, and an
// empty list matches no row.
const std::string amongIds = " WHERE transactionId IN (SELECT value FROM json_each(?1))";

// Lines and payments have no index on their transaction, so each table is read once for all the rows.
Rows withParts(Connection &db, Rows rows)
{
    // Without headers, the two table reads below would be for nothing.
    if (rows.empty())
        return rows;
    // The pointers lead into the vector, so it must not grow or be moved elsewhere until the lines
    // and payments are attached.
    QHash<qint64, POSTransaction *> byId;
    QStringList ids;
    for (auto &row : rows) {
        byId.insert(*row.dbTransactionId, &row);
        ids << QString::number(*row.dbTransactionId);
    }
    // The ids travel as strings in a JSON array and are cast back to integers to be compared with
    // the row ids.
    const std::string ofRows = "WHERE dbTransactionId IN (SELECT CAST(value AS INTEGER) FROM json_each(?1)) ";
    // The lines of all transactions come mixed, sorted by line number, and each goes to the end of
    // its own transaction, which keeps the order within it. Only the plain item is copied there,
    // without the row id that PartEntity adds.
    for (const auto &line : lines.select(db, ofRows + "ORDER BY lineNumber, dbItemId", ids))
        byId[line.dbTransactionId]->items.push_back(line);
    for (const auto &payment : payments.select(db, ofRows + "ORDER BY dbPaymentId", ids))
        byId[payment.dbTransactionId]->payments.push_back(payment);
    return rows;
}

template <typename... Values>
Rows select(Connection &db, const std::string &clauses, const Values &...values)
{
    return withParts(db, headers.select(db, clauses, values...));
}

// Needs the row id, which keeps sales of one device apart even within the same second: rows 41 and
// 42 then differ in the last part alone. The device id stands in for a missing or empty device
// name, and the time is in UTC.
QString saleIdOf(const POSTransaction &transaction)
{
    const auto deviceName = transaction.deviceName.value_or(QString());
    return "POS-" + (deviceName.isEmpty() ? transaction.deviceId : deviceName) + '-'
           + DateTimeHelper::formatDate(transaction.timestamp.toUTC(), "yyyyMMdd-HHmmss", false) + '-'
           + QString::number(*transaction.dbTransactionId);
}

} // namespace

void POSTransactionDAO::createTransaction(Connection &db, POSTransactionEntity &entity)
{
    // Stored like that, it would make every later read of its queue fail.
    if (!entity.timestamp.isValid())
        throw DatabaseError("A transaction needs a time stamp");
    // Cleared so that the insert gives a new row id, rather than using one that the caller's
    // record brought along.
    entity.dbTransactionId.reset();
    const auto id = headers.insert(db, entity);
    entity.dbTransactionId = id;
    entity.transactionId = saleIdOf(entity);
    // The sale id contains the row id, which is known only after the insert, so it takes a second
    // statement. A transactionId that the caller had set is replaced.
    db.execute("UPDATE POSTransactionEntity SET transactionId = ?1 WHERE dbTransactionId = ?2", entity.transactionId,
               id);

    if (entity.salesPerson) {
        db.execute("INSERT INTO SalesPersonTransactionEntity (dbTransactionId, salesPersonId) VALUES (?1, ?2)", id,
                   entity.salesPerson->id);
    }
    for (const auto &line : entity.items)
        lines.insert(db, {line, id});
    for (const auto &payment : entity.payments)
        payments.insert(db, {payment, id});
}

void POSTransactionDAO::deleteTransaction(Connection &db, qint64 dbTransactionId)
{
    // The header goes last, after the rows that carry its id. No stock is moved here: whoever
    // wants it put back calls StockMovement::undo() as well.
    for (const std::string table :
         {"POSPaymentEntity", "POSTransactionItemEntity", "SalesPersonTransactionEntity", "POSTransactionEntity"})
        db.execute("DELETE FROM " + table + " WHERE dbTransactionId = ?1", dbTransactionId);
}

std::optional<POSTransactionEntity> POSTransactionDAO::getTransactionById(Connection &db, const QString &transactionId)
{
    const auto rows = select(db, withId, transactionId);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

std::optional<QString> POSTransactionDAO::getSalesPersonId(Connection &db, qint64 dbTransactionId)
{
    return db.value<QString>("SELECT salesPersonId FROM SalesPersonTransactionEntity WHERE dbTransactionId = ?1",
                             dbTransactionId);
}

bool POSTransactionDAO::isSerialUsedAfter(Connection &db, const QString &serialNumber, qint64 dbTransactionId)
{
    // A higher row id counts as later. Lines of every transaction count, whatever its type and
    // marks, so a draft also holds on to a serial.
    return !lines.select(db, "WHERE serialNumber = ?1 AND dbTransactionId > ?2 LIMIT 1", serialNumber, dbTransactionId)
                .empty();
}

Rows POSTransactionDAO::getNeverSyncedOfflineTransactions(Connection &db, int limit)
{
    // Lowest row ids first. A sale that markSyncFailed() has marked leaves this queue for that of
    // the failed ones.
    return select(db, awaitingUpload + "AND isHeld = 0 AND hasFailed = 0 ORDER BY dbTransactionId LIMIT ?1", limit);
}

Rows POSTransactionDAO::getFailedOfflineTransactions(Connection &db, int limit)
{
    // The sale tried longest ago comes first. As markSyncFailed() renews lastSync, those that fail
    // again move to the back, and the ones beyond the limit get their turn.
    return select(db, awaitingUpload + "AND isHeld = 0 AND hasFailed = 1 ORDER BY lastSync, dbTransactionId LIMIT ?1",
                  limit);
}

int POSTransactionDAO::countUnsyncedOfflineTransactions(Connection &db, const std::optional<QString> &shiftId)
{
    // Without a shift id, ?1 is NULL and the sales of all shifts count. COUNT gives a row even
    // when nothing matches, so there is a value to dereference.
    return *db.value<int>(
        "SELECT COUNT(*) FROM POSTransactionEntity " + awaitingUpload + "AND (?1 IS NULL OR shiftId = ?1)", shiftId);
}

Rows POSTransactionDAO::getShiftTransactions(Connection &db, const QString &shiftId)
{
    return select(db, "WHERE shiftId = ?1 ORDER BY dbTransactionId", shiftId);
}

Rows POSTransactionDAO::getSyncedShiftTransactions(Connection &db, const QString &shiftId)
{
    return select(db, "WHERE isSynced = 1 AND shiftId = ?1 ORDER BY dbTransactionId", shiftId);
}

Rows POSTransactionDAO::getEarlierRecordsOf(Connection &db, const QString &transactionId)
{
    const auto record = headers.selectOne(db, withId, transactionId);
    // Without a server id there is no document to compare by, and searching for an empty one could
    // bring together records that have nothing in common.
    if (!record || record->serverId.value_or(QString()).isEmpty())
        return {};
    // The row id must be lower, which also keeps the record itself out, as the caller deletes what
    // it gets. Records of another type are left alone even under the same server id.
    return select(db, "WHERE serverId = ?1 AND transactionType = ?2 AND isSynced = 1 AND dbTransactionId < ?3",
                  record->serverId, toString(record->transactionType), record->dbTransactionId);
}

Rows POSTransactionDAO::getDraftTransactions(Connection &db, bool includeHeld)
{
    return select(db, "WHERE isDraft = 1 AND (isHeld = 0 OR ?1)" + newestFirst, includeHeld);
}

Rows POSTransactionDAO::getActiveHeldTransactions(Connection &db, const QDateTime &oldest)
{
    // datetime() drops the fractions of a second on both sides. The expired sales are selected by
    // the opposite comparison, so no held sale is in both lists.
    return select(db, heldDraft + "AND datetime(timestamp) >= datetime(?1)" + newestFirst, toUtcTimeStamp(oldest));
}

Rows POSTransactionDAO::getExpiredHeldTransactions(Connection &db, const QDateTime &oldest)
{
    return select(db, heldDraft + "AND datetime(timestamp) < datetime(?1)" + newestFirst, toUtcTimeStamp(oldest));
}

void POSTransactionDAO::markSyncedOrSubmitted(Connection &db, const QStringList &transactionIds, const QDateTime &time)
{
    // hasFailed may still be set from an earlier attempt; isSynced alone takes the row out of both
    // upload queues.
    db.execute("UPDATE POSTransactionEntity SET isDraft = 0, isSynced = 1, lastSync = ?2" + amongIds, transactionIds,
               toUtcTimeStamp(time));
}

void POSTransactionDAO::markSyncFailed(Connection &db, const QStringList &transactionIds, const QDateTime &time)
{
    // Clearing isDraft matters as much as setting hasFailed, since the queue of failed sales
    // passes over drafts.
    db.execute("UPDATE POSTransactionEntity SET isDraft = 0, hasFailed = 1, lastSync = ?2" + amongIds, transactionIds,
               toUtcTimeStamp(time));
}

void POSTransactionDAO::markSubmissionFailed(Connection &db, const QString &transactionId, const QDateTime &time)
{
    // Unlike after markSyncFailed(), the row is a draft, so the upload queues leave it out and it
    // is listed among the drafts.
    db.execute("UPDATE POSTransactionEntity SET isDraft = 1, hasFailed = 1, lastSync = ?2 WHERE transactionId = ?1",
               transactionId, toUtcTimeStamp(time));
}
