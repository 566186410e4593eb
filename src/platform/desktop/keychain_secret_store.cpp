/*
 * Keeps secrets through QtKeychain jobs, with this run's changes laid over what the keychain
 * holds. A write or removal enters the shared map before its job starts, so a read gets the new
 * state at once, even if the keychain refuses it. The three operations await one helper, which
 * turns a job's finished signal into success or failure.
 */
#include "platform/desktop/keychain_secret_store.h"

#include "core/logging.h"

#include <qt6keychain/keychain.h>

namespace {

// The job deletes itself once control is back in the event loop.
Task<bool> succeeds(QKeychain::Job *job, QString key)
{
    const Deferred<bool> finished;
    QObject::connect(job, &QKeychain::Job::finished, [finished] { finished.resolve(true); });
    job->setKey(key);
    job->start();
    co_await finished;
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
        makeLogger("SecretStore")
            .error("No keychain answered for \"" + key + "\"; secrets are kept in memory only: " + job->errorString());
    }
    co_return job->error() == QKeychain::NoError;
}

} // namespace

Task<std::optional<QString>> KeychainSecretStore::read(QString key)
{
    if (m_changes.contains(key))
        co_return m_changes.value(key);
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    co_return co_await succeeds(job, key) ? std::optional(job->textData()) : std::nullopt;
}

Task<> KeychainSecretStore::write(QString key, QString value)
{
    m_changes.insert(key, value);
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setTextData(value);
    // An earlier user's value must not come back at the next start.
    if (!co_await succeeds(job, key))
        co_await succeeds(new QKeychain::DeletePasswordJob(m_service), key);
}

Task<> KeychainSecretStore::remove(QString key)
{
    // An empty optional marks a removal, so read() gives nothing instead of asking a keychain that
    // may still hold the value.
    m_changes.insert(key, std::nullopt);
    co_await succeeds(new QKeychain::DeletePasswordJob(m_service), key);
}
