// Secrets in the system's keychain. Where none answers they are kept in memory for this run, never in a file.
#pragma once

#include "platform/secret_store.h"

#include <QHash>

class KeychainSecretStore : public SecretStore
{
public:
    explicit KeychainSecretStore(QString service) : m_service(std::move(service)) {}

    Task<std::optional<QString>> read(QString key) override;
    Task<> write(QString key, QString value) override;
    Task<> remove(QString key) override;

private:
    QString m_service;
    // What was written or removed in this run. It holds over the keychain, which may not have taken it.
    QHash<QString, std::optional<QString>> m_changes;
};
