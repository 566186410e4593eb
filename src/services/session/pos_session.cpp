/*
 * Builds a session from an open shift and its stored profile settings, then holds one current
 * transaction and relays its changes. The first transaction and each replacement pass through
 * setCurrentTransaction(), so listeners can stay connected to the session alone.
 */
#include "services/session/pos_session.h"

#include "core/localizations.h"

Task<Result<std::shared_ptr<POSSession>>> POSSession::create(POSContext context, POSOpenShift openShift)
{
    const QString profileId = openShift.profile.id;
    auto settings = co_await context.dbController().getPOSProfileRepository().getProfileSettings(profileId);
    if (!settings)
        co_return std::unexpected(valueOfFormat("pos_profile_data_not_found_template", {profileId}));
    // The constructor is private, which rules out std::make_shared here.
    co_return std::shared_ptr<POSSession>(
        new POSSession(std::move(context), std::move(openShift), std::move(*settings)));
}

POSSession::POSSession(POSContext context, POSOpenShift openShift, POSProfileData profileData)
    : POSContext(std::move(context)), m_openShift(std::move(openShift)), m_profileData(std::move(profileData))
{
    setCurrentTransaction(std::make_shared<SalesTransactionViewModel>(events(), true));
}

QString POSSession::sessionProfileId() const
{
    return m_profileData.posProfileId;
}

Task<bool> POSSession::reloadProfileData()
{
    // Keeps the session alive until the coroutine ends, even if its last outside owner lets go
    // during the read.
    const auto self = shared_from_this();
    auto settings = co_await dbController().getPOSProfileRepository().getProfileSettings(m_openShift.profile.id);
    if (!settings)
        co_return false;
    m_profileData = std::move(*settings);
    emit profileDataChanged();
    co_return true;
}

void POSSession::resetCurrentTransaction(bool isOnline)
{
    // Listeners still point into the old cart until they have been told.
    const auto old = m_currentTransaction;
    // From here on a late change of the old transaction is no longer relayed as one of the current
    // transaction.
    disconnect(old.get(), nullptr, this, nullptr);
    setCurrentTransaction(old->cleanCopy(isOnline));
    // Goes first, so that listeners can move to the new cart before they react to a change.
    emit transactionReplaced();
    emit transactionChanged();
}

void POSSession::setCurrentTransaction(std::shared_ptr<SalesTransactionViewModel> transaction)
{
    m_currentTransaction = std::move(transaction);
    connect(m_currentTransaction.get(), &Controller::changed, this, &POSSession::transactionChanged);
}
