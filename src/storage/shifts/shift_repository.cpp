/*
 * Runs the shift queries as database tasks and adds the titles, which are stored apart from the
 * shifts as translations. createShift() writes the shift and then the titles of its profile,
 * currency and payment methods. getOpenShift() looks them up by the same ids and fills in the
 * counts.
 */
#include "storage/shifts/shift_repository.h"

#include "storage/database.h"
#include "storage/shifts/shift_dao.h"
#include "storage/translation_dao.h"

Task<> POSShiftRepository::createShift(QString userId, POSOpenShift shift) const
{
    // The function holds its own copies of the id, shift and language, so it does not rely on the
    // repository or the arguments still being there when it runs.
    return m_database.write([userId, shift = std::move(shift), language = m_languageCode](Connection &db) {
        POSShiftDAO::addShift(db, userId, shift);
        POSTranslationDAO::set(db, language, {shift.profile.id, shift.profile.title});
        POSTranslationDAO::set(db, language, shift.profile.currency);
        for (const auto &method : shift.profile.paymentMethods)
            POSTranslationDAO::set(db, language, {method.id, method.title});
    });
}

Task<std::optional<POSOpenShift>> POSShiftRepository::getOpenShift(QString userId) const
{
    return m_database.read([userId, language = m_languageCode](Connection &db) {
        auto shift = POSShiftDAO::getOpenShift(db, userId);
        // Returns the empty `shift` rather than std::nullopt, because both returns must have the
        // same type for the lambda's to be deduced.
        if (!shift)
            return shift;
        auto &profile = shift->profile;
        profile.title = POSTranslationDAO::get(db, language, profile.id).title;
        profile.currency = POSTranslationDAO::get(db, language, profile.currency.id);
        const auto transactionCounts = POSShiftDAO::getTransactionCounts(db, shift->id);
        const auto entryCounts = POSShiftDAO::getPaymentEntryCounts(db, shift->id);
        for (auto &method : profile.paymentMethods) {
            method.title = POSTranslationDAO::get(db, language, method.id).title;
            // value() gives 0 for a method that has no payments yet.
            method.transactionCount = {method.id, transactionCounts.value(method.id)};
            method.paymentEntryCount = {method.id, entryCounts.value(method.id)};
        }
        return shift;
    });
}

Task<bool> POSShiftRepository::hasOpenShift(QString userId) const
{
    // This reads the amounts too, but skips the titles and counts.
    return m_database.read([userId](Connection &db) { return POSShiftDAO::getOpenShift(db, userId).has_value(); });
}

Task<> POSShiftRepository::setShiftAsClosed(QString shiftId) const
{
    return m_database.write([shiftId](Connection &db) { POSShiftDAO::setShiftAsClosed(db, shiftId); });
}
