// The signed-in user. One object for the length of a sign-in, so every holder sees its updates.
#pragma once

#include "core/result.h"
#include "core/task.h"
#include "server/credentials.h"
#include "server/identity/features.h"

#include <memory>

class AppStorage;

// Each update is stored before it shows here.
class UserSessionData
{
public:
    // Fails when the stored user is incomplete.
    static Task<Result<std::shared_ptr<UserSessionData>>> getInstance(AppStorage *storage);

    const Credentials &credentials() const { return m_credentials; }
    const QUrl &site() const { return m_credentials.site; }
    const QString &fullName() const { return m_fullName; }
    const QString &userId() const { return m_userId; }
    const QString &email() const { return m_email; }
    const std::vector<FeatureOut> &features() const { return m_features; }
    // The server's UTC date and time of a requested deletion of the account.
    const std::optional<QString> &willDeleteAt() const { return m_willDeleteAt; }
    bool enableUserDeletionRequest() const { return m_enableUserDeletionRequest; }
    const std::optional<QString> &browserExecPath() const { return m_browserExecPath; }

    bool hasFeature(const QString &id) const;

    Task<> updateFeatures(std::vector<FeatureOut> features);
    void updateWillDeleteAt(const QString &moment);
    void removeWillDeleteAt();
    void updateEnableUserDeletionRequest(bool isEnabled);
    void updateBrowserExecPath(const QString &path);

    // After signing out, an answer that is still on its way must not write this user's values into the storage.
    void end() { m_hasEnded = true; }

private:
    explicit UserSessionData(AppStorage &storage) : m_storage(storage) {}

    AppStorage &m_storage;
    bool m_hasEnded = false;
    Credentials m_credentials;
    QString m_fullName;
    QString m_userId;
    QString m_email;
    std::vector<FeatureOut> m_features;
    std::optional<QString> m_willDeleteAt;
    bool m_enableUserDeletionRequest = false;
    std::optional<QString> m_browserExecPath;
};
