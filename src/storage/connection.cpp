#include "storage/connection.h"

#include "storage/lookup_store.h"
#include "storage/row_digest.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace {

// How long to wait for another program, such as a backup, to let go of the file.
constexpr int busyTimeoutMs = 2000;
// Virtual machine steps between two questions whether to stop: a fraction of a millisecond even where each step
// fills in an index of texts.
constexpr int stepsBetweenChecks = 100;

// Counting the memory that SQLite holds takes a global lock around each of its allocations, which a download makes
// millions of, and nothing here reads the count. It can only be turned off before SQLite starts, so after another
// program part has opened a file first, this changes nothing.
void stopCountingMemory()
{
    static const bool isStopped [[maybe_unused]] = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
}

} // namespace

Connection::Connection(const QString &path)
{
    stopCountingMemory();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A file attached by its URI may name the disk that it is written through. The path itself is never taken for one,
    // since it is absolute.
    m_database = std::make_unique<SQLite::Database>(
        QFileInfo(path).absoluteFilePath().toStdString(),
        SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX | SQLite::OPEN_URI, busyTimeoutMs);
    // Otherwise each new value bound for the pattern of a LIKE makes SQLite compile its statement again, to see whether
    // the pattern could use an index, which costs a search more than running its statements.
    sqlite3_db_config(m_database->getHandle(), SQLITE_DBCONFIG_ENABLE_QPSG, 1, nullptr);
    RowDigest::addTo(m_database->getHandle());
    m_database->exec(std::string("ATTACH DATABASE '' AS ") + LookupStore::schema);
}

Connection::~Connection() = default;

void Connection::noteStoreReplaced()
{
    m_mayStoreDiffer = false;
    m_isStoreUnchecked = false;
    m_checked.clear();
    m_doesStoreDiffer = false;
}

void Connection::noteStoreUnchecked()
{
    m_isStoreUnchecked = true;
    m_checked.clear();
    m_doesStoreDiffer = false;
}

bool Connection::check(const std::string &lookup, const std::function<std::optional<bool>()> &matches)
{
    if (isChecked(lookup))
        return true;
    if (m_doesStoreDiffer)
        return false;
    std::optional<bool> doesMatch;
    try {
        doesMatch = matches();
    } catch (const std::exception &) {
        m_doesStoreDiffer = !m_wasInterrupted;
        throw;
    }
    if (doesMatch == false) {
        m_doesStoreDiffer = true;
        return false;
    }
    noteChecked(lookup);
    return true;
}

bool Connection::isReadOnly() const
{
    return sqlite3_db_readonly(m_database->getHandle(), "main") == 1;
}

std::string Connection::path() const
{
    return sqlite3_db_filename(m_database->getHandle(), "main");
}

quint64 Connection::fileVersion()
{
    // Only a transaction that has read the file knows of the commits before it.
    value<qint64>("SELECT count(*) FROM main.sqlite_master");
    unsigned int version = 0;
    sqlite3_file_control(m_database->getHandle(), "main", SQLITE_FCNTL_DATA_VERSION, &version);
    return version;
}

int Connection::controlFile(const std::string &schema, int operation, void *argument)
{
    return sqlite3_file_control(m_database->getHandle(), schema.c_str(), operation, argument);
}

void Connection::transaction(Access access, const std::function<void()> &work)
{
    m_wasInterrupted = false;
    // Work that would be stopped at once does not begin.
    if (isAskedToStop())
        stop();
    if (access == Access::Write && m_isStoreHeaderOwed) {
        try {
            writeStoreHeader();
        } catch (const std::exception &exception) {
            throw StoreHeaderRefused(exception.what());
        }
    }
    bool isStoreWritten = false;
    bool isWritten = false;
    m_failedBeforeWriting = false;
    try {
        SQLite::Transaction transaction(*m_database, access == Access::Read ? SQLite::TransactionBehavior::DEFERRED
                                                                            : SQLite::TransactionBehavior::IMMEDIATE);
        m_hasFailedStatement = false;
        runWork(access, work);
        if (m_hasFailedStatement)
            throw DatabaseError("a statement of the transaction failed");
        // The file commits its part in its log before the look-ups' store writes its pages, and a commit that the
        // store then refused would fail a write that the file already holds. Written beforehand, a refused page fails
        // the write while nothing of it is in the file yet. A private store would keep them in memory, and undoing
        // a part of the look-ups that was stopped would then go through all that it has not written yet.
        isStoreWritten = sqlite3_txn_state(m_database->getHandle(), LookupStore::schema) == SQLITE_TXN_WRITE;
        isWritten = true;
        if (const int written = sqlite3_db_cacheflush(m_database->getHandle()); written != SQLITE_OK)
            throw DatabaseError(sqlite3_errstr(written));
        transaction.commit();
    } catch (...) {
        // Also for reading, since readying look-ups writes to the store.
        m_isStoreHeaderOwed = true;
        m_mayStoreDiffer = m_mayStoreDiffer || isStoreWritten;
        m_failedBeforeWriting = !isWritten;
        throw;
    }
}

void Connection::runWork(Access access, const std::function<void()> &work)
{
    // The rollback and the commit are never stopped.
    m_mayStop = true;
    m_isWriting = access == Access::Write;
    const auto stopped = qScopeGuard([this] { m_mayStop = m_isWriting = false; });
    work();
}

void Connection::writeStoreHeader()
{
    // Its first page counts the store's commits, and is written with the first commit that writes to the store, once
    // it is held, and again after a write failed. In a commit that writes nothing to the file, a refusal fails no write
    // that the file holds.
    const auto version = value<qint64>(std::string("PRAGMA ") + LookupStore::schema + ".user_version").value_or(0);
    SQLite::Transaction transaction(*m_database, SQLite::TransactionBehavior::IMMEDIATE);
    m_database->exec(std::string("PRAGMA ") + LookupStore::schema + ".user_version = " + std::to_string(version));
    transaction.commit();
    m_isStoreHeaderOwed = false;
}

void Connection::executeScript(const std::string &sql)
{
    notingFailure(m_hasFailedStatement, [&] { m_database->exec(sql); });
}

Statement Connection::prepare(const std::string &sql)
{
    // Also between statements, since one that takes fewer steps than there are between two questions is never asked.
    stopIfAsked();
    return Statement(*m_database, sql, m_statements[sql], m_hasFailedStatement);
}

qint64 Connection::lastInsertedRowId() const
{
    return m_database->getLastInsertRowid();
}

void Connection::stopIfAsked()
{
    if (m_mayStop && isAskedToStop())
        stop();
}

bool Connection::isAskedToStop() const
{
    return m_shouldStop && m_shouldStop();
}

void Connection::stop()
{
    m_wasInterrupted = true;
    throw DatabaseError("interrupted");
}

void Connection::interruptWhen(std::function<bool()> shouldStop)
{
    m_shouldStop = std::move(shouldStop);
    sqlite3_progress_handler(
        m_database->getHandle(), stepsBetweenChecks,
        [](void *connection) {
            auto &self = *static_cast<Connection *>(connection);
            if (!self.m_mayStop)
                return 0;
            self.m_wasInterrupted = self.m_wasInterrupted || self.m_shouldStop();
            return int(self.m_wasInterrupted);
        },
        this);
}
