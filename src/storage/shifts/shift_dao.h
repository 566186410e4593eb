// The rows of shifts and their opening amounts, and what has been paid during a shift.
#pragma once

#include "domain/shifts/shift_models.h"

#include <QHash>

#include <optional>

class Connection;

namespace POSShiftDAO {

void addShift(Connection &db, const QString &userId, const POSOpenShift &shift);

// The user's oldest shift that is not closed, without titles and counts.
std::optional<POSOpenShift> getOpenShift(Connection &db, const QString &userId);

void setShiftAsClosed(Connection &db, const QString &shiftId);

// By payment method. Every payment above 0 counts, whatever the marks of its transaction.
QHash<QString, int> getTransactionCounts(Connection &db, const QString &shiftId);
QHash<QString, int> getPaymentEntryCounts(Connection &db, const QString &shiftId);

} // namespace POSShiftDAO
