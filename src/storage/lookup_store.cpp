#include "storage/lookup_store.h"

#include "core/files.h"
#include "core/logging.h"
#include "platform/system_state.h"
#include "storage/connection.h"
#include "storage/marked_disk.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

const auto logger = makeLogger("Lookup Store");

// Changes whenever what the store holds, or how, does: a copy of another layout is filled anew. The store's own
// header holds it, so that it goes wherever the copy goes.
constexpr int layout = 5;

QString keptPath(const QString &databasePath)
{
    return databasePath + "-lookups";
}

// Which process has the kept copy in use, and since which start of the system.
QString sessionPath(const QString &databasePath)
{
    return databasePath + "-lookups-open.json";
}

// There, on the disk, while a change to the kept copy may be only partly written.
QString writingPath(const QString &databasePath)
{
    return MarkedDisk::markOf(keptPath(databasePath));
}

// The till keeps the copy's journal in memory, so one on the disk is another program's, and a look-up would have SQLite
// play it back into the copy as though the till had written it.
QString journalPath(const QString &databasePath)
{
    return keptPath(databasePath) + "-journal";
}

// What the kept copy holds, byte for byte, once it is whole on the disk.
QString sumPath(const QString &databasePath)
{
    return MarkedDisk::noteOf(keptPath(databasePath));
}

// Whether a session that is still running has the copy in use: in another process, as in a till started a second time
// on the same file, or in this one too when it counts.
bool isInUse(const QString &databasePath, bool countsThisProcess)
{
    const auto note = readFile(sessionPath(databasePath));
    if (!note)
        return false;
    const auto session = QJsonDocument::fromJson(*note).object();
    const qint64 process = session["process"].toInteger();
    if (process <= 0)
        return false;
    // One noted before the system last started has ended with it, whatever now runs under its number.
    const QString notedStart = session["boot"].toString();
    const QString start = systemStartId();
    if (!notedStart.isEmpty() && !start.isEmpty() && notedStart != start)
        return false;
    if (process == QCoreApplication::applicationPid())
        return countsThisProcess;
    return isProcessRunning(process);
}

bool isOpenElsewhere(const QString &databasePath)
{
    return isInUse(databasePath, false);
}

// Unless another session has the copy in use. A mark stays until the copy goes or is whole on the disk again.
void forgetSession(const QString &databasePath)
{
    if (isOpenElsewhere(databasePath))
        return;
    // A note that cannot be removed is at least emptied, and then not read.
    if (QFile note(sessionPath(databasePath)); !note.remove() && note.exists())
        note.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

// With its mark, which goes only once the disk holds that the copy has gone, lest a power cut bring back a torn copy
// without it.
void removeKept(const QString &databasePath)
{
    const QString kept = keptPath(databasePath);
    // First, so that nothing left of the copy counts as whole.
    QFile::remove(sumPath(databasePath));
    QFile::remove(journalPath(databasePath));
    if (!QFile::exists(writingPath(databasePath))) {
        QFile::remove(kept);
        return;
    }
    if ((QFile::remove(kept) || !QFile::exists(kept)) && hasFolderReachedTheDisk(QFileInfo(kept).absolutePath()))
        QFile::remove(writingPath(databasePath));
}

// Where a clean close copies a private store, before it is put in place.
QString copyPath(const QString &databasePath)
{
    return keptPath(databasePath) + ".new";
}

// With its note, and any mark that a copy cut short left.
void removeCopy(const QString &databasePath)
{
    const QString copy = copyPath(databasePath);
    QFile::remove(copy);
    QFile::remove(MarkedDisk::noteOf(copy));
    QFile::remove(MarkedDisk::markOf(copy));
}

void noteSession(const QString &databasePath)
{
    const QJsonObject session{{"process", QCoreApplication::applicationPid()}, {"boot", systemStartId()}};
    if (const auto written = writeFile(sessionPath(databasePath), QJsonDocument(session).toJson()); !written)
        throw DatabaseError(("their session cannot be noted: " + written.error()).toStdString());
}

// Written through the disk that marks its changes. With an empty authority, also for a path on a share; a drive's path
// on Windows starts the path after it.
QString uriOf(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return "file://" + QString(absolute.startsWith('/') ? "" : "/")
           + QString::fromLatin1(QUrl::toPercentEncoding(absolute, "/:")) + "?vfs=" + MarkedDisk::name();
}

// Up to 64 MB of their pages in memory: the system keeps the rest of the file in its own cache.
void useCache(Connection &db)
{
    db.executeScript(std::string("PRAGMA ") + LookupStore::schema + ".cache_size = -65536");
}

void attachPrivate(Connection &db)
{
    db.executeScript(std::string("ATTACH DATABASE '' AS ") + LookupStore::schema);
    useCache(db);
}

} // namespace

bool LookupStore::isKept(const QString &databasePath)
{
    return QFile::exists(keptPath(databasePath)) && QFile::exists(sumPath(databasePath))
           && !QFile::exists(writingPath(databasePath)) && !QFile::exists(journalPath(databasePath))
           && !isInUse(databasePath, true);
}

bool LookupStore::useKept(Connection &db, const QString &databasePath, bool isKept, const Follow &follow)
{
    // Which earlier sessions noted beside the file as matching it, and nothing reads now.
    QFile::remove(databasePath + "-lookups.json");
    if (isKept) {
        try {
            db.executeScript(std::string("DETACH DATABASE ") + schema);
            db.execute(std::string("ATTACH DATABASE ?1 AS ") + schema, uriOf(keptPath(databasePath)));
            // Whatever it holds, nothing in it answers a look-up before it has been checked against the rows.
            db.noteStoreUnchecked();
            // A copy taken while it was written, one cut short, or one that another program changed: its checks
            // against the rows would read what it holds of them, but not whether the rest of it answers.
            if (!MarkedDisk::openedAsNoted(db, schema))
                throw DatabaseError("they are not the whole copy that was kept");
            if (db.value<qint64>("PRAGMA lookups.user_version") != layout)
                throw DatabaseError("they were kept in another layout");
            // A change that a crash cuts short leaves the copy marked, so it needs no journal on the disk: only one
            // for a rollback. Each commit that changes it syncs it, so that its mark can go, and its pages are written
            // only then, or as the work asks for it, rather than once they fill the cache. Nobody else may hold it, or
            // a download that writes to it would wait for them and fail.
            db.executeScript("PRAGMA lookups.journal_mode = MEMORY; PRAGMA lookups.synchronous = FULL; "
                             "PRAGMA lookups.cache_spill = 2147483647; PRAGMA lookups.locking_mode = EXCLUSIVE");
            db.transaction(Connection::Access::Write, [&] {
                noteSession(databasePath);
                // Which writes of other connections they have seen is counted again in each session.
                const auto version = db.value<qint64>("PRAGMA data_version").value_or(0);
                for (const QString notes : {"built_keys", "built_texts"}) {
                    if (db.value<qint64>("SELECT 1 FROM lookups.sqlite_master WHERE name = ?1", notes))
                        db.execute("UPDATE lookups." + notes.toStdString() + " SET dataVersion = ?1", version);
                }
                // Otherwise look-ups would fill in the rest, and a disk that refuses it would fail them.
                if (!follow(db))
                    throw DatabaseError("they are incomplete");
            });
            logger.info("Using the look-ups kept from the last session, once they are checked against the rows");
        } catch (const std::exception &exception) {
            forgetSession(databasePath);
            logger.info(QString("The look-ups kept from the last session are filled anew: ") + exception.what());
            // The kept copy may have failed to attach.
            if (db.value<qint64>("SELECT 1 FROM pragma_database_list WHERE name = ?1", QString(schema)))
                db.executeScript(std::string("DETACH DATABASE ") + schema);
            attachPrivate(db);
            db.noteStoreReplaced();
            isKept = false;
        }
    }
    if (!isKept && !isOpenElsewhere(databasePath)) {
        forgetSession(databasePath);
        removeKept(databasePath);
    }
    removeCopy(databasePath);
    useCache(db);
    return isKept;
}

bool LookupStore::usePrivate(Connection &db, const QString &databasePath, const Follow &follow, const QString &reason)
{
    logger.info(reason + ": the look-ups are filled anew");
    forgetSession(databasePath);
    try {
        db.executeScript(std::string("DETACH DATABASE ") + schema);
    } catch (const std::exception &exception) {
        logger.warning(QString("Could not give up the look-ups kept from the last session: ") + exception.what());
        // The copy is still there, and is filled anew where it is: nothing that it noted as done counts any more.
        try {
            db.transaction(Connection::Access::Write, [&] {
                for (const QString notes : {"built_keys", "built_texts"}) {
                    if (db.value<qint64>("SELECT 1 FROM lookups.sqlite_master WHERE name = ?1", notes))
                        db.execute("DELETE FROM lookups." + notes.toStdString());
                }
            });
            db.noteStoreReplaced();
        } catch (const std::exception &refused) {
            logger.warning(QString("Nor could they be filled anew where they are: ") + refused.what());
        }
        return false;
    }
    // Whatever made it differ or fail would meet the next session too.
    if (!isOpenElsewhere(databasePath))
        removeKept(databasePath);
    try {
        attachPrivate(db);
        // The triggers of this session are still there, and write to tables of these names.
        db.transaction(Connection::Access::Write, [&] { follow(db); });
    } catch (const std::exception &exception) {
        logger.warning(QString("The look-ups are filled anew from nothing: ") + exception.what());
        // Without their tables, they would fail every write to the rows they follow. They are made again with the
        // tables, by the next look-up that needs them.
        for (const auto &trigger : db.values<QString>("SELECT name FROM temp.sqlite_master WHERE type = 'trigger'"))
            db.executeScript("DROP TRIGGER IF EXISTS temp.\"" + trigger.toStdString() + '"');
        if (!db.value<qint64>("SELECT 1 FROM pragma_database_list WHERE name = ?1", QString(schema)))
            attachPrivate(db);
    }
    // Also when making its tables failed: the store is empty, and nothing follows it yet.
    db.noteStoreReplaced();
    return true;
}

bool LookupStore::hasFailed(Connection &db)
{
    return MarkedDisk::hasFailed(db, schema);
}

bool LookupStore::keep(Connection &db, const QString &databasePath, const Follow &follow)
{
    const auto copy = copyPath(databasePath);
    try {
        // Whatever a failed write left of them, the next session fills them anew.
        if (db.mayStoreDifferFromFile() || db.doesStoreDiffer()) {
            logger.info("The look-ups are not kept for the next session, as they may differ from the rows");
            return false;
        }
        // The next session would fill in the rest anyway, or would have to fill it all anew after another program's
        // write that they have not seen, since they count only as filled for the file as they have seen it.
        bool isComplete = false;
        db.transaction(Connection::Access::Read, [&] { isComplete = follow(db); });
        if (!isComplete)
            return false;
        // The kept copy has followed the file all along.
        if (!db.value<QString>("SELECT file FROM pragma_database_list WHERE name = ?1", QString(schema))
                 .value_or(QString())
                 .isEmpty())
            return true;
        removeCopy(databasePath);
        db.executeScript(std::string("PRAGMA ") + schema + ".user_version = " + std::to_string(layout));
        // Through the disk that marks its changes, which notes the copy by what it wrote, once it is whole.
        db.execute(std::string("VACUUM ") + schema + " INTO ?1", uriOf(copy));
        return true;
    } catch (const std::exception &exception) {
        removeCopy(databasePath);
        logger.warning(QString("Could not keep the look-ups for the next session: ") + exception.what());
        return false;
    }
}

void LookupStore::noteClosed(const QString &databasePath, bool isKept)
{
    const auto kept = keptPath(databasePath);
    const auto copy = copyPath(databasePath);
    // The copy is not this session's to replace.
    if (isOpenElsewhere(databasePath)) {
        removeCopy(databasePath);
        return;
    }
    forgetSession(databasePath);
    if (!isKept) {
        removeKept(databasePath);
        return;
    }
    if (QFile::exists(copy)) {
        QFile::remove(sumPath(databasePath));
        QFile::remove(kept);
        // Its note goes with it only once the copy is whole on the disk, so that a power cut before leaves it without.
        const QString copyNote = MarkedDisk::noteOf(copy);
        if (!QFile::exists(MarkedDisk::markOf(copy)) && QFile::exists(copyNote) && hasReachedTheDisk(copy)
            && QFile::rename(copy, kept) && !QFile::rename(copyNote, sumPath(databasePath)))
            logger.warning("The look-ups kept for the next session could not be noted as whole, and are filled anew");
        // The new names, too, must outlast a power cut.
        hasFolderReachedTheDisk(QFileInfo(kept).absolutePath());
        removeCopy(databasePath);
    } else if (!QFile::exists(sumPath(databasePath))) {
        // The disk notes the copy that was kept all along as it closes it whole, by what this session wrote to it: none
        // is left once another program's bytes were found in it, or a write to it failed.
        logger.warning("The look-ups kept for the next session could not be noted as whole, and are filled anew");
    }
}
