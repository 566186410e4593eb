/*
 * Stores a shift as one row, with a further row for the opening amount of each payment method, and
 * puts them together again when the open shift is read. The two table descriptions map nested
 * fields of the domain records to flat columns. Amounts are tied to their shift by dbShiftId,
 * while closing and counting go by shiftId. addShift() makes several inserts, so it needs a
 * transaction around it to be all or nothing.
 */
#include "storage/shifts/shift_dao.h"

#include "storage/table.h"

namespace {

struct POSShiftEntity : POSOpenShift
{
    QString userId;
    bool isClosed = false;
    // Empty in a new shift and so bound as NULL; addShift() takes the number from the row id that
    // insert() gives.
    std::optional<qint64> dbShiftId;
};

struct POSShiftAmountEntity
{
    qint64 dbShiftId = 0;
    QString paymentMethod;
    double amount = 0;
    std::optional<QString> paymentType;
};

// Neither table names a natural key, so update() and save() do not fit them: their WHERE would be
// empty.
const Table<POSShiftEntity> shifts("POSShiftEntity",
                                   {COLUMN(dbShiftId),
                                    {"shiftId", FIELD(id)},
                                    COLUMN(userId),
                                    {"profileId", FIELD(profile.id)},
                                    {"currency", FIELD(profile.currency.id)},
                                    COLUMN(timestamp),
                                    COLUMN(isClosed),
                                    {"separateCashierAndPosUser", FIELD(profile.separateCashierFromSalesUser)},
                                    {"cashier", FIELD(profile.user.cashier)},
                                    {"posUser", FIELD(profile.user.sales)}});

const Table<POSShiftAmountEntity> amounts("POSShiftAmountEntity", {COLUMN(dbShiftId), COLUMN(paymentMethod),
                                                                   COLUMN(amount), COLUMN(paymentType)});

QHash<QString, int> countsFrom(Connection &db, const std::string &view, const QString &shiftId)
{
    QHash<QString, int> counts;
    auto statement = db.prepare("SELECT paymentMethod, count FROM " + view + " WHERE shiftId = ?1");
    statement.bind(shiftId);
    // A method without a row is absent from the result, and value() then gives 0 for it.
    while (statement.next())
        counts.insert(statement.value<QString>("paymentMethod"), statement.value<int>("count"));
    return counts;
}

} // namespace

void POSShiftDAO::addShift(Connection &db, const QString &userId, const POSOpenShift &shift)
{
    // The shift goes first, since its amounts need the new id. The fields not given here keep
    // their defaults, so the shift starts as open.
    const auto dbShiftId = shifts.insert(db, {shift, userId});
    for (const auto &method : shift.profile.paymentMethods)
        amounts.insert(db, {dbShiftId, method.id, method.openingAmount.amount(), method.type});
}

std::optional<POSOpenShift> POSShiftDAO::getOpenShift(Connection &db, const QString &userId)
{
    // selectOne() throws on several rows, so LIMIT 1 is what lets a user have more than one open
    // shift.
    auto shift = shifts.selectOne(db, "WHERE userId = ?1 AND isClosed = 0 ORDER BY dbShiftId LIMIT 1", userId);
    if (!shift)
        return std::nullopt;
    for (const auto &row : amounts.select(db, "WHERE dbShiftId = ?1 ORDER BY dbAmountId", shift->dbShiftId)) {
        shift->profile.paymentMethods.push_back(
            {.id = row.paymentMethod, .type = row.paymentType.value_or(QString()), .openingAmount = Money(row.amount)});
    }
    // Only the POSOpenShift part is returned; userId, isClosed and dbShiftId are dropped.
    return shift;
}

void POSShiftDAO::setShiftAsClosed(Connection &db, const QString &shiftId)
{
    // An id that matches no shift changes nothing and raises no error.
    db.execute("UPDATE POSShiftEntity SET isClosed = 1 WHERE shiftId = ?1", shiftId);
}

QHash<QString, int> POSShiftDAO::getTransactionCounts(Connection &db, const QString &shiftId)
{
    return countsFrom(db, "PaymentMethodTransactionCount", shiftId);
}

QHash<QString, int> POSShiftDAO::getPaymentEntryCounts(Connection &db, const QString &shiftId)
{
    return countsFrom(db, "PaymentMethodPaymentEntryCount", shiftId);
}
