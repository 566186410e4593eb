// The few values that survive a restart. The token and the features, which carry TOTP keys, go to the secret store.
#pragma once

#include "core/task.h"
#include "platform/preferences.h"
#include "server/identity/features.h"

#include <QStringList>

#include <optional>

class SecretStore;

class AppStorage
{
    Preferences &m_preferences;
    SecretStore &m_secrets;

public:
    AppStorage(Preferences &preferences, SecretStore &secrets) : m_preferences(preferences), m_secrets(secrets) {}

    // Moves a token that an older version left in the preferences to the secret store.
    Task<> migrateToken();

    Task<std::optional<QString>> token() const;
    Task<> setToken(QString token);
    Task<> removeToken();

    // Empty, with a log record, when the stored value cannot be read.
    Task<std::vector<FeatureOut>> features() const;
    Task<> setFeatures(std::vector<FeatureOut> features);
    Task<> removeFeatures();

    Preference<QString> selectedLanguageCode{m_preferences, "SelectedLanguageCode"};
    Preference<QString> userId{m_preferences, "userId"};
    Preference<QString> fullName{m_preferences, "UserFullName"};
    Preference<QString> email{m_preferences, "Email"};
    Preference<QStringList> quickAccessFeatures{m_preferences, "QuickAccessFeatures"};
    Preference<QString> site{m_preferences, "Site"};
    Preference<QString> willDeleteAt{m_preferences, "WillDeleteAt"};
    Preference<bool> enableUserDeletionRequest{m_preferences, "EnableUserDeletionRequest"};
    Preference<QString> browserExecPath{m_preferences, "PuppeteerExecPath"};
    // As it was typed at the last sign-in that succeeded.
    Preference<QString> lastSite{m_preferences, "login.lastSite"};
};
