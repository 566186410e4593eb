/*
 * Stores payment entries and reads those of one shift back in the order of their row ids, with a
 * single column list that serves both the insert and the select.
 */
#include "storage/transactions/payment_entry_dao.h"

#include "storage/table.h"

namespace {

const Table<POSPaymentEntry> entries("POSPaymentEntryEntity",
                                     {COLUMN(shiftId), COLUMN(userId), COLUMN(customerId), COLUMN(currency),
                                      COLUMN(mode), COLUMN(modeOfPayment), COLUMN(amount), COLUMN(timestamp)});

} // namespace

void POSPaymentEntryDAO::addPaymentEntry(Connection &db, const POSPaymentEntry &entry)
{
    entries.insert(db, entry);
}

std::vector<POSPaymentEntry> POSPaymentEntryDAO::getShiftPaymentEntries(Connection &db, const QString &shiftId)
{
    return entries.select(db, "WHERE shiftId = ?1 ORDER BY dbPaymentEntryId", shiftId);
}
