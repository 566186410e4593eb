#include "storage/digests_ahead.h"

#include "storage/connection.h"
#include "storage/row_digest.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>

namespace {

// A till has few cores, and the worker and the window need theirs.
constexpr int mostThreads = 4;
// Virtual machine steps between two questions whether to stop, as on the worker's connection.
constexpr int stepsBetweenChecks = 100;

} // namespace

struct DigestsAhead::Shared
{
    struct Digest
    {
        Query query;
        bool isDone = false;
        std::optional<qint64> value;
    };

    // Read from a file open for reading only, which stops as soon as it is asked to, whatever it is doing.
    void take(const std::string &path)
    {
        std::optional<SQLite::Database> file;
        try {
            file.emplace(path, SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX | SQLite::OPEN_URI);
            RowDigest::addTo(file->getHandle());
            sqlite3_progress_handler(
                file->getHandle(), stepsBetweenChecks,
                [](void *stopping) { return int(static_cast<std::atomic<bool> *>(stopping)->load()); }, &isStopping);
        } catch (const std::exception &) {
            file.reset();
        }
        std::unique_lock lock(mutex);
        while (!isStopping && next < digests.size()) {
            Digest &digest = digests[next++];
            std::optional<qint64> value;
            if (file) {
                lock.unlock();
                try {
                    SQLite::Statement statement(*file, digest.query.sql);
                    statement.bind(1, static_cast<std::int64_t>(digest.query.upTo));
                    value = statement.executeStep() ? statement.getColumn(0).getInt64() : 0;
                } catch (const std::exception &) {
                    value.reset();
                }
                lock.lock();
            }
            digest.value = value;
            digest.isDone = true;
            taken.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable taken;
    std::vector<Digest> digests;
    std::size_t next = 0;
    // Once they are of no more use.
    std::atomic<bool> isStopping = false;
    // That of the connection's file when they were asked for.
    quint64 fileVersion = 0;
};

DigestsAhead::DigestsAhead(Connection &db, std::vector<Query> queries) : m_shared(std::make_shared<Shared>())
{
    // Before any of them is read, so that a commit in between tells too.
    m_shared->fileVersion = db.fileVersion();
    for (auto &query : queries)
        m_shared->digests.push_back({.query = std::move(query)});
    if (db.value<QString>("PRAGMA main.journal_mode") != "wal") {
        m_shared->isStopping = true;
        return;
    }
    const int threads = std::min(
        {int(m_shared->digests.size()), mostThreads, std::max(1, int(std::thread::hardware_concurrency()) - 2)});
    const std::string path = db.path();
    try {
        for (int thread = 0; thread < threads; ++thread)
            m_threads.emplace_back([shared = m_shared, path] { shared->take(path); });
    } catch (const std::system_error &) {
        // The threads that there are take them all, and without any the worker does.
        if (m_threads.empty())
            m_shared->isStopping = true;
    }
}

DigestsAhead::~DigestsAhead()
{
    m_shared->isStopping = true;
    for (auto &thread : m_threads)
        thread.join();
}

std::optional<qint64> DigestsAhead::take(Connection &db, const Query &query) const
{
    if (m_shared->isStopping)
        return std::nullopt;
    if (db.fileVersion() != m_shared->fileVersion) {
        // Nothing they read is of use any more.
        m_shared->isStopping = true;
        return std::nullopt;
    }
    const auto digest = std::ranges::find_if(m_shared->digests, [&](const Shared::Digest &asked) {
        return asked.query.sql == query.sql && asked.query.upTo == query.upTo;
    });
    if (digest == m_shared->digests.end())
        return std::nullopt;
    for (;;) {
        {
            std::unique_lock lock(m_shared->mutex);
            if (m_shared->taken.wait_for(lock, std::chrono::milliseconds(1),
                                         [&] { return digest->isDone || m_shared->isStopping; }))
                return digest->isDone ? digest->value : std::nullopt;
        }
        db.stopIfAsked();
    }
}

qint64 DigestsAhead::digestOf(Connection &db, const DigestsAhead *ahead, const Query &query)
{
    if (const auto taken = ahead ? ahead->take(db, query) : std::nullopt)
        return *taken;
    // An aggregate gives a row even of no rows.
    return db.value<qint64>(query.sql, query.upTo).value_or(0);
}
