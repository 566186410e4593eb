#include "storage/database.h"

#include "core/logging.h"
#include "storage/schema/schema.h"

namespace {

std::unique_ptr<Connection> openFile(const QString &path)
{
    auto db = std::make_unique<Connection>(path);
    // The file holds the only copy of an offline sale, so a commit must have reached the disk.
    db->executeScript("PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY");
    // Up to 64 MB, so that searching a large catalogue does not read it from the file each time.
    db->executeScript("PRAGMA cache_size = -65536");
    db->transaction(Connection::Access::Write, [&] {
        // SQLite opens such a file without complaint, and the first sale would be the one to find out.
        if (db->isReadOnly())
            throw DatabaseError("the database file is read-only");
        Schema::bringUpToDate(*db);
    });
    // Only now, because this changes the file, and one that cannot be upgraded stays as it was.
    db->executeScript("PRAGMA journal_mode = WAL");
    return db;
}

} // namespace

POSDatabase::POSDatabase(QString path, OpenFailureHandler onOpenFailed)
    : m_path(std::move(path)), m_onOpenFailed(std::move(onOpenFailed))
{
    m_worker.setMaxThreadCount(1);
    m_worker.setExpiryTimeout(-1);
}

POSDatabase::~POSDatabase()
{
    m_worker.start([this] { writeOwed(); });
    m_worker.waitForDone();
}

Task<> POSDatabase::perform(Connection::Access access, Operation operation, Operation owedOnFailure)
{
    std::exception_ptr failure;
    std::optional<QString> openFailure;
    const Deferred<bool> done;
    m_worker.start([&, done] {
        try {
            // Taken over, so that freeing a page of downloaded records does not hold up the window either.
            const auto work = std::exchange(operation, {});
            if (!m_connection)
                m_connection = openFile(m_path);
            writeOwed();
            m_connection->transaction(access, [&] { work(*m_connection); });
        } catch (const std::exception &exception) {
            failure = std::current_exception();
            if (owedOnFailure)
                m_owed.push_back(std::move(owedOnFailure));
            if (!m_connection)
                openFailure = exception.what();
        }
        QMetaObject::invokeMethod(&m_answers, [done] { done.resolve(true); }, Qt::QueuedConnection);
    });
    co_await done;

    if (openFailure) {
        makeLogger("POSDatabase").error("Failed to open " + m_path + ": " + *openFailure);
        m_onOpenFailed(*openFailure);
    }
    if (failure)
        std::rethrow_exception(failure);
}

// Each in a transaction of its own, so that one that can never be written stops no sale.
void POSDatabase::writeOwed()
{
    if (!m_connection)
        return;
    for (Operation &work : std::exchange(m_owed, {})) {
        try {
            m_connection->transaction(Connection::Access::Write, [&] { work(*m_connection); });
        } catch (const std::exception &exception) {
            makeLogger("POSDatabase").error(QString("A record is still unwritten: ") + exception.what());
            m_owed.push_back(std::move(work));
        }
    }
}
