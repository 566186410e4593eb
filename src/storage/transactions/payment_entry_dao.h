// The rows of the payment entries that were recorded on this device.
#pragma once

#include "domain/transactions/payment_entry.h"

class Connection;

namespace POSPaymentEntryDAO {

void addPaymentEntry(Connection &db, const POSPaymentEntry &entry);
std::vector<POSPaymentEntry> getShiftPaymentEntries(Connection &db, const QString &shiftId);

} // namespace POSPaymentEntryDAO
