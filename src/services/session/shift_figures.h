// What this device's books say of the open shift, to be held against the count at closing.
#pragma once

#include "core/task.h"
#include "domain/shifts/shift_models.h"

class POSDatabaseController;

// Only transactions that the server has count towards the sums.
struct ShiftFigures
{
    // Its payment methods carry their expected closing amounts.
    POSOpenShift shift;
    int transactionsCount = 0;
    int paymentEntriesCount = 0;
    double totalSoldItems = 0;
    int unsentCount = 0;

    // Takes over what the user had counted against earlier figures of the same shift.
    void keepCounts(const ShiftFigures &earlier);
};

// Empty when the user has no open shift.
Task<std::optional<ShiftFigures>> loadShiftFigures(const POSDatabaseController *database, QString userId);
