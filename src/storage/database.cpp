#include "storage/database.h"

#include "core/logging.h"
#include "storage/key_index.h"
#include "storage/lookup_store.h"
#include "storage/schema/schema.h"
#include "storage/text_index.h"

#include <QScopeGuard>
#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace {

bool followLookups(Connection &db)
{
    const bool hasKeys = KeyIndex::followAll(db);
    return TextIndex::followAll(db) && hasKeys;
}

// What SQLite may raise when the look-ups' store is damaged or not what this session made of it, while it answers: a
// page that cannot be read, or a table of the store that is missing or cannot be opened, which it often tells as no
// more than a logic error. The job is then done again from the rows, once the store has been given up, and whatever it
// raises again is the file's own. Each arises before the file commits, so that a write done again is done once. A
// failure to read or write the disk is not among them wherever it arises, as the store may raise it once the file has
// committed.
bool mayBeStoreFailure(const std::exception &exception)
{
    const auto *refused = dynamic_cast<const SQLite::Exception *>(&exception);
    return refused
           && (refused->getErrorCode() == SQLITE_ERROR || refused->getErrorCode() == SQLITE_CORRUPT
               || refused->getErrorCode() == SQLITE_NOTADB);
}

// Whether the job that failed may have met a failure of the store, which giving the store up mends, so that it is done
// again from the rows. Nothing of a job that only reads is committed to the file, nor of one that writes before its
// changes are written: whatever the store meets there, such as a read that the system fails, giving it up mends, and
// the job is done once. The store may fail a write as a job commits once the file has committed, and that job is not
// done again. Another program that holds the file is no fault of the store, which nobody else holds.
bool isStoreFailure(Connection &db, const std::exception &exception, Connection::Access access)
{
    if (db.doesStoreDiffer() || mayBeStoreFailure(exception))
        return true;
    if (access == Connection::Access::Write && !db.failedBeforeWriting())
        return false;
    if (LookupStore::hasFailed(db))
        return true;
    const auto *refused = dynamic_cast<const SQLite::Exception *>(&exception);
    return access == Connection::Access::Read && refused && refused->getErrorCode() != SQLITE_BUSY
           && refused->getErrorCode() != SQLITE_LOCKED;
}

bool isSuperseded(const std::optional<LatestRequest::Ticket> &request)
{
    return request && request->isSuperseded();
}

// Tells whether it uses the look-ups kept from the last session.
std::unique_ptr<Connection> openFile(const QString &path, bool &isKept)
{
    isKept = LookupStore::isKept(path);
    auto db = std::make_unique<Connection>(path);
    // The file holds the only copy of an offline sale, so a commit must have reached the disk.
    db->executeScript("PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL");
    // Up to 64 MB, so that searching a large catalogue does not read it from the file each time.
    db->executeScript("PRAGMA cache_size = -65536");
    // The look-ups take a third of a gigabyte over a million items. In a file of their own, they leave the till with up
    // to 64 MB of their pages, and the system keeps the rest of the file in its own cache.
    db->executeScript("PRAGMA temp_store = FILE; PRAGMA temp.cache_size = -65536");
    db->transaction(Connection::Access::Write, [&] {
        // SQLite opens such a file without complaint, and the first sale would be the one to find out.
        if (db->isReadOnly())
            throw DatabaseError("the database file is read-only");
        const auto version = db->value<qint64>("PRAGMA user_version");
        Schema::bringUpToDate(*db);
        // Rows that a new table took over from an old one would have new ids.
        isKept = isKept && db->value<qint64>("SELECT total_changes()") == 0
                 && db->value<qint64>("PRAGMA user_version") == version;
    });
    // Only now, because this changes the file, and one that cannot be upgraded stays as it was.
    db->executeScript("PRAGMA journal_mode = WAL");
    isKept = LookupStore::useKept(*db, path, isKept, followLookups);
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
    m_isClosing = true;
    bool isKept = false;
    bool wasOpen = false;
    m_worker.start([this, &isKept, &wasOpen] {
        writeOwed();
        wasOpen = m_connection != nullptr;
        isKept = m_connection && LookupStore::keep(*m_connection, m_path, followLookups);
    });
    m_worker.waitForDone();
    m_connection.reset();
    if (wasOpen)
        LookupStore::noteClosed(m_path, isKept);
}

void POSDatabase::prepare(std::function<bool(Connection &)> work)
{
    auto isUnfinished = std::make_shared<bool>(false);
    auto job = std::make_shared<Job>(
        Connection::Access::Read, Turn::Prepares,
        [work = std::move(work), isUnfinished](Connection &db) { *isUnfinished = !work(db); }, Operation(),
        isUnfinished);
    ++m_preparing;
    job->finish = [this](std::exception_ptr failure, const std::optional<QString> &) {
        --m_preparing;
        if (!failure)
            return;
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception &exception) {
            QMetaObject::invokeMethod(&m_answers, [reason = QString(exception.what())] {
                makeLogger("POSDatabase").warning("Could not prepare for later look-ups: " + reason);
            });
        }
    };
    enqueue(std::move(job), true);
}

Task<> POSDatabase::perform(Connection::Access access, Turn turn, Operation operation, Operation owedOnFailure,
                            Request request)
{
    std::exception_ptr failure;
    std::optional<QString> openFailure;
    const Deferred<bool> done;
    auto job = std::make_shared<Job>(access, turn, std::move(operation), std::move(owedOnFailure));
    job->request = std::move(request);
    job->finish = [&, done](std::exception_ptr error, std::optional<QString> reason) {
        failure = std::move(error);
        openFailure = std::move(reason);
        QMetaObject::invokeMethod(&m_answers, [done] { done.resolve(true); }, Qt::QueuedConnection);
    };
    enqueue(std::move(job), true);
    co_await done;

    if (openFailure) {
        makeLogger("POSDatabase").error("Failed to open " + m_path + ": " + *openFailure);
        m_onOpenFailed(*openFailure);
    }
    if (failure)
        std::rethrow_exception(failure);
}

void POSDatabase::enqueue(std::shared_ptr<Job> job, bool isNew)
{
    // What gives way is stopped for the others, but neither for itself nor for what readies keys.
    const bool counts = isNew && job->turn != Turn::Prepares;
    if (counts)
        ++m_waiting;
    m_worker.start([this, job = std::move(job), counts] {
        if (counts)
            --m_waiting;
        runOnWorker(*job);
    });
}

void POSDatabase::runOnWorker(Job &job)
{
    if (job.turn == Turn::Prepares && m_isClosing) {
        --m_preparing;
        return;
    }
    if (isSuperseded(job.request))
        return job.finish(std::make_exception_ptr(SupersededRead()), std::nullopt);
    try {
        if (!m_connection) {
            bool isKept = false;
            m_connection = openFile(m_path, isKept);
            if (isKept)
                m_keptAtVersion = m_connection->value<qint64>("PRAGMA data_version");
            m_connection->interruptWhen([this] {
                return (m_running != Turn::InOrder && m_waiting > 0) || (m_running == Turn::Prepares && m_isClosing)
                       || isSuperseded(m_runningRequest);
            });
        }
        // Before the records owed since, so that they go to the store that replaces it, still ahead of the job.
        if (m_connection->mayStoreDifferFromFile())
            giveUpKeptStore("A write failed while the look-ups were taking it");
        if (m_connection->doesStoreDiffer())
            giveUpKeptStore("The look-ups kept from the last session differ from the rows");
        // A job that met it may not have failed for it, and what the copy holds is read unchecked once bytes that the
        // till did not write were found in it.
        if (m_keptAtVersion && LookupStore::hasFailed(*m_connection))
            giveUpKeptStore("The system failed a call on the look-ups kept from the last session, or another program "
                            "changed them");
        writeOwed();
        if (m_keptAtVersion && m_connection->value<qint64>("PRAGMA data_version") != m_keptAtVersion)
            giveUpKeptStore("Another program wrote to the file");
        m_connection->setIsPreparing(m_preparing > 0);
        m_running = job.turn;
        m_runningRequest = job.request;
        const auto ran = qScopeGuard([this] {
            m_running = Turn::InOrder;
            m_runningRequest.reset();
        });
        const auto runJob = [&] { m_connection->transaction(job.access, [&] { job.work(*m_connection); }); };
        try {
            runJob();
        } catch (const StoreHeaderRefused &refused) {
            // Otherwise every write would fail until the session ends, sales too. Nothing of the job has run yet, and
            // it runs at once, in its turn, with a private store, which has no first page to write and is filled anew.
            if (!m_keptAtVersion
                || !giveUpKeptStore(QString("The look-ups kept from the last session refuse a write (") + refused.what()
                                    + ')'))
                throw;
            // Records owed from before it were refused by the same page, and still go first.
            writeOwed();
            runJob();
        } catch (const std::exception &exception) {
            // A check found the kept store unreadable, or the store, kept or not, failed while it answered, which
            // failed the job: it is done again, in its turn, once the store has been given up, and the rows answer.
            // Nothing of it was committed.
            if (m_connection->wasInterrupted() || !isStoreFailure(*m_connection, exception, job.access)
                || !giveUpKeptStore(QString("The look-ups cannot be read (") + exception.what() + ')'))
                throw;
            writeOwed();
            runJob();
        }
    } catch (const std::exception &exception) {
        if (m_connection && m_connection->wasInterrupted()) {
            if (!isSuperseded(job.request))
                return enqueue(std::make_shared<Job>(std::move(job)), false);
            job.work = nullptr;
            return job.finish(std::make_exception_ptr(SupersededRead()), std::nullopt);
        }
        if (job.owedOnFailure)
            m_owed.push_back(std::move(job.owedOnFailure));
        job.work = nullptr;
        job.finish(std::current_exception(), m_connection ? std::nullopt : std::optional<QString>(exception.what()));
        return;
    }
    if (job.isUnfinished && *job.isUnfinished)
        return enqueue(std::make_shared<Job>(std::move(job)), false);
    // Freed here, so that freeing a page of downloaded records does not hold up the window either.
    job.work = nullptr;
    job.finish({}, std::nullopt);
}

bool POSDatabase::giveUpKeptStore(const QString &reason)
{
    if (!LookupStore::usePrivate(*m_connection, m_path, followLookups, reason))
        return false;
    m_keptAtVersion.reset();
    return true;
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
