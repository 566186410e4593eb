#include "storage/connection.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <array>
#include <charconv>
#include <cstring>

namespace {

// How long to wait for another program, such as a backup, to let go of the file.
constexpr int busyTimeoutMs = 2000;
// Virtual machine steps between two questions whether to stop: a fraction of a millisecond even where each step
// fills in an index of texts.
constexpr int stepsBetweenChecks = 100;

// digest(value, ...): the sum of a 64-bit hash of each row's values, read as texts, which is the same for the same rows
// in any order, so that a copy of some rows can be checked against them without sorting either.
void addToDigest(sqlite3_context *context, int count, sqlite3_value **values)
{
    auto *sum = static_cast<quint64 *>(sqlite3_aggregate_context(context, sizeof(quint64)));
    if (!sum)
        return sqlite3_result_error_nomem(context);
    // Eight bytes at a time, each value ended by its length, which also tells NULL apart.
    quint64 hash = 0x9e3779b97f4a7c15;
    const auto add = [&](quint64 word) {
        hash = (hash ^ word) * 0xff51afd7ed558ccd;
        hash ^= hash >> 32;
    };
    for (int index = 0; index < count; ++index) {
        sqlite3_value *value = values[index];
        if (sqlite3_value_type(value) == SQLITE_NULL) {
            add(~quint64(0));
            continue;
        }
        // A number as the text that SQLite would make of it, without making one.
        std::array<char, 24> digits{};
        std::string_view text;
        if (sqlite3_value_type(value) == SQLITE_INTEGER) {
            const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), sqlite3_value_int64(value));
            text = std::string_view(digits.data(), end.ptr);
        } else {
            const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(value));
            text = std::string_view(bytes, std::size_t(sqlite3_value_bytes(value)));
        }
        for (std::size_t at = 0; at < text.size(); at += sizeof(quint64)) {
            quint64 word = 0;
            std::memcpy(&word, text.data() + at, std::min(sizeof(quint64), text.size() - at));
            add(word);
        }
        add(text.size());
    }
    // Mixed further, so that sums of hashes of similar rows do not cancel out.
    hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9;
    hash = (hash ^ (hash >> 27)) * 0x94d049bb133111eb;
    *sum += hash ^ (hash >> 31);
}

void finishDigest(sqlite3_context *context)
{
    const auto *sum = static_cast<quint64 *>(sqlite3_aggregate_context(context, 0));
    sqlite3_result_int64(context, sum ? sqlite3_int64(*sum) : 0);
}

} // namespace

Connection::Connection(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_database = std::make_unique<SQLite::Database>(
        path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX, busyTimeoutMs);
    m_database->createFunction("digest", -1, true, nullptr, nullptr, &addToDigest, &finishDigest);
    // Otherwise each new value bound for the pattern of a LIKE makes SQLite compile its statement again, to see whether
    // the pattern could use an index, which costs a search more than running its statements.
    sqlite3_db_config(m_database->getHandle(), SQLITE_DBCONFIG_ENABLE_QPSG, 1, nullptr);
}

Connection::~Connection() = default;

bool Connection::isReadOnly() const
{
    return sqlite3_db_readonly(m_database->getHandle(), "main") == 1;
}

void Connection::transaction(Access access, const std::function<void()> &work)
{
    m_wasInterrupted = false;
    // Work that would be stopped at once does not begin.
    if (isAskedToStop())
        stop();
    SQLite::Transaction transaction(*m_database, access == Access::Write ? SQLite::TransactionBehavior::IMMEDIATE
                                                                         : SQLite::TransactionBehavior::DEFERRED);
    {
        // The rollback and the commit are never stopped.
        m_mayStop = true;
        m_isWriting = access == Access::Write;
        const auto stopped = qScopeGuard([this] { m_mayStop = m_isWriting = false; });
        work();
    }
    transaction.commit();
}

void Connection::executeScript(const std::string &sql)
{
    m_database->exec(sql);
}

Statement Connection::prepare(const std::string &sql)
{
    // Also between statements, since one that takes fewer steps than there are between two questions is never asked.
    if (m_mayStop && isAskedToStop())
        stop();
    return Statement(*m_database, sql, m_statements[sql]);
}

qint64 Connection::lastInsertedRowId() const
{
    return m_database->getLastInsertRowid();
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
