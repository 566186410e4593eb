/*
 * Builds the signed-in user from AppStorage and writes later changes back to it. getInstance reads
 * everything once; from then on the getters answer from memory, and an update writes to the
 * storage first and to the member second. After end(), updates of the account's features and
 * deletion state do nothing, while the browser path can still be set, since it outlives a
 * sign-out.
 */
#include "services/user/user_session_data.h"

#include "core/localizations.h"
#include "services/user/app_storage.h"

Task<Result<std::shared_ptr<UserSessionData>>> UserSessionData::getInstance(AppStorage *storage)
{
    const auto token = co_await storage->token();
    const auto site = storage->site.get();
    const auto fullName = storage->fullName.get();
    const auto userId = storage->userId.get();
    const auto email = storage->email.get();
    // Tests for absence only. The features and the deletion state are not required and fall back
    // to defaults below.
    if (!token || !site || !fullName || !userId || !email)
        co_return std::unexpected(valueOf("invalid_user_session"));

    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<UserSessionData> user(new UserSessionData(*storage));
    user->m_credentials = {QUrl(*site), *token};
    user->m_fullName = *fullName;
    user->m_userId = *userId;
    user->m_email = *email;
    user->m_features = co_await storage->features();
    user->m_willDeleteAt = storage->willDeleteAt.get();
    user->m_enableUserDeletionRequest = storage->enableUserDeletionRequest.get().value_or(false);
    user->m_browserExecPath = storage->browserExecPath.get();
    co_return user;
}

bool UserSessionData::hasFeature(const QString &id) const
{
    return std::ranges::find(m_features, id, &FeatureOut::id) != m_features.end();
}

Task<> UserSessionData::updateFeatures(std::vector<FeatureOut> features)
{
    if (m_hasEnded)
        co_return;
    // The storage gets a copy, since the vector is still needed for the member. When storing
    // throws, the member keeps the old features.
    co_await m_storage.setFeatures(features);
    m_features = std::move(features);
}

void UserSessionData::updateWillDeleteAt(const QString &moment)
{
    if (m_hasEnded)
        return;
    m_storage.willDeleteAt.set(moment);
    m_willDeleteAt = moment;
}

void UserSessionData::removeWillDeleteAt()
{
    if (m_hasEnded)
        return;
    m_storage.willDeleteAt.remove();
    m_willDeleteAt.reset();
}

void UserSessionData::updateEnableUserDeletionRequest(bool isEnabled)
{
    if (m_hasEnded)
        return;
    m_storage.enableUserDeletionRequest.set(isEnabled);
    m_enableUserDeletionRequest = isEnabled;
}

void UserSessionData::updateBrowserExecPath(const QString &path)
{
    m_storage.browserExecPath.set(path);
    m_browserExecPath = path;
}
