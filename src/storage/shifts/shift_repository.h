// The shifts that were opened on this device.
#pragma once

#include "core/task.h"
#include "domain/shifts/shift_models.h"

class POSDatabase;

class POSShiftRepository
{
public:
    // Titles are stored and looked up in that language.
    POSShiftRepository(POSDatabase &database, QString languageCode)
        : m_database(database), m_languageCode(std::move(languageCode))
    {}

    Task<> createShift(QString userId, POSOpenShift shift) const;

    // With each payment method's opening amount and its numbers of payments and payment entries so far.
    Task<std::optional<POSOpenShift>> getOpenShift(QString userId) const;
    Task<bool> hasOpenShift(QString userId) const;

    Task<> setShiftAsClosed(QString shiftId) const;

private:
    POSDatabase &m_database;
    QString m_languageCode;
};
