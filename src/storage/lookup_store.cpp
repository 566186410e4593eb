#include "storage/lookup_store.h"

#include "core/files.h"
#include "core/logging.h"
#include "platform/system_state.h"
#include "storage/connection.h"
#include "storage/log_end.h"
#include "storage/marked_disk.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <filesystem>
#include <system_error>

namespace {

const auto logger = makeLogger("Lookup Store");

// Changes whenever what the store holds, or how, does: a copy kept by another layout is filled anew.
constexpr int layout = 3;

QString keptPath(const QString &databasePath)
{
    return databasePath + "-lookups";
}

QString notePath(const QString &databasePath)
{
    return databasePath + "-lookups.json";
}

// How both files looked after the last commit of a session that uses the kept copy and has not closed yet.
QString sessionPath(const QString &databasePath)
{
    return databasePath + "-lookups-open.json";
}

// There, on the disk, while a change to the kept copy may be only partly written.
QString writingPath(const QString &databasePath)
{
    return MarkedDisk::markOf(keptPath(databasePath));
}

std::filesystem::path pathOf(const QString &path)
{
    return {path.toStdU16String()};
}

// Its size and when it was last written, in the system's finest steps; nothing for a file that is not there.
QJsonObject looksOf(const QString &path)
{
    std::error_code error;
    const auto file = pathOf(path);
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return {};
    const auto written = std::filesystem::last_write_time(file, error);
    if (error)
        return {};
    return {{"size", QString::number(size)}, {"written", QString::number(written.time_since_epoch().count())}};
}

qint64 writtenAt(const QJsonObject &looks)
{
    return looks["written"].toString().toLongLong();
}

QJsonObject looksOfBoth(const QString &databasePath)
{
    return {{"layout", layout}, {"database", looksOf(databasePath)}, {"lookups", looksOf(keptPath(databasePath))}};
}

// Writes that the file does not hold yet, which the note cannot have seen.
bool hasLog(const QString &databasePath)
{
    return looksOf(databasePath + "-wal").value("size").toString("0") != "0";
}

// The log by what it holds rather than by its size and times: a power cut may leave those as they were before its last
// writes, which another program could have made after the last commit noted. Nothing for a log that holds no commit,
// which SQLite then reads nothing from.
QJsonObject looksOfLog(const std::optional<LogEnd> &end)
{
    if (!end || end->frames == 0)
        return {};
    return {{"header", QString::fromLatin1(end->header.toHex())},
            {"frames", end->frames},
            {"last", QString::fromLatin1(end->lastFrame.toHex())}};
}

// The file as the log left it after the commit that ended at this frame, or as the log ends now. The system's start
// tells whether the process noted may still be running.
QJsonObject looksOfSession(const QString &databasePath, std::optional<int> frames = std::nullopt)
{
    const QString logPath = databasePath + "-wal";
    return {{"layout", layout},
            {"boot", systemStartId()},
            {"database", looksOf(databasePath)},
            {"log", looksOfLog(frames ? LogEnds::readAt(logPath, *frames) : LogEnds::read(logPath))}};
}

// Whether the session that used the kept copy was killed, or lost its power, while no change to it was partly written,
// and the file has not changed since its last commit. Both can be told after a power cut too: the file's commits reach
// the disk before the note is written, and the note tells the log by its frames; the copy's mark reaches the disk
// before the copy is changed, and goes only once the change has. A note that the disk has not kept yet, or one whose
// removal it has not, is older than the log's last commit, and fills the look-ups anew.
bool survivedTheSession(const QString &databasePath)
{
    if (QFile::exists(writingPath(databasePath)) || looksOf(keptPath(databasePath)).isEmpty())
        return false;
    const auto note = readFile(sessionPath(databasePath));
    if (!note)
        return false;
    auto noted = QJsonDocument::fromJson(*note).object();
    auto looks = looksOfSession(databasePath);
    const qint64 process = noted.take("process").toInteger();
    const QString notedStart = noted.take("boot").toString();
    const QString start = looks.take("boot").toString();
    if (process <= 0 || start.isEmpty())
        return false;
    // A session that is still running, in this process or another, has the copy in use. One noted before the system
    // last started has ended with it, whatever now runs under its number.
    const bool hasEnded = (!notedStart.isEmpty() && notedStart != start) || !isProcessRunning(process);
    return hasEnded && noted == looks;
}

// Whether both files look as the note says, and the file has no writes in a log.
bool matchesNote(const QString &databasePath)
{
    const auto note = readFile(notePath(databasePath));
    if (!note)
        return false;
    const auto looks = looksOfBoth(databasePath);
    return !looks["database"].toObject().isEmpty() && !looks["lookups"].toObject().isEmpty() && !hasLog(databasePath)
           && QJsonDocument::fromJson(*note).object() == looks;
}

// True once there is no note.
bool forget(const QString &databasePath)
{
    return QFile::remove(notePath(databasePath)) || !QFile::exists(notePath(databasePath));
}

// Another session that is still running has the copy in use, in a till started a second time on the same file.
bool isOpenElsewhere(const QString &databasePath)
{
    const auto note = readFile(sessionPath(databasePath));
    if (!note)
        return false;
    const qint64 process = QJsonDocument::fromJson(*note).object()["process"].toInteger();
    return process > 0 && process != QCoreApplication::applicationPid() && isProcessRunning(process);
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
    if (!QFile::exists(writingPath(databasePath))) {
        QFile::remove(kept);
        return;
    }
    if ((QFile::remove(kept) || !QFile::exists(kept)) && hasFolderReachedTheDisk(QFileInfo(kept).absolutePath()))
        QFile::remove(writingPath(databasePath));
}

// Written in place and without waiting for the disk, after every commit has reached it: a power cut may leave an older
// note, which does not match the log, or one cut short, which is not read.
void noteSession(const QString &databasePath, std::optional<int> frames = std::nullopt)
{
    QFile note(sessionPath(databasePath));
    auto session = looksOfSession(databasePath, frames);
    session["process"] = QCoreApplication::applicationPid();
    const auto looks = QJsonDocument(session).toJson(QJsonDocument::Compact);
    if (!note.open(QIODevice::WriteOnly | QIODevice::Truncate) || note.write(looks) != looks.size()) {
        note.close();
        QFile::remove(note.fileName());
    }
}

// Has the kept copy survive a process that is killed, or loses its power, while no change to it is partly written.
void watchSession(Connection &db, const QString &databasePath)
{
    // Until the session can no longer tell that the copy matches the file, when a crash fills it anew.
    auto isFollowed = std::make_shared<bool>(true);
    const auto stopFollowing = [databasePath, isFollowed](const QString &reason) {
        if (!*isFollowed)
            return;
        *isFollowed = false;
        forgetSession(databasePath);
        logger.info("After a crash, the look-ups kept beside the file would be filled anew: " + reason);
    };
    db.watchWrites([&db, databasePath, isFollowed, stopFollowing](Connection::Write write) {
        switch (write) {
        case Connection::Write::FileCommitted:
            if (*isFollowed)
                noteSession(databasePath, db.framesInLog());
            break;
        case Connection::Write::NotFollowed:
            stopFollowing("another connection wrote to the file, or a write to them failed");
            break;
        }
    });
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
    return matchesNote(databasePath) || survivedTheSession(databasePath);
}

bool LookupStore::useKept(Connection &db, const QString &databasePath, bool isKept, const Follow &follow)
{
    if (isKept) {
        try {
            db.executeScript(std::string("DETACH DATABASE ") + schema);
            db.execute(std::string("ATTACH DATABASE ?1 AS ") + schema, uriOf(keptPath(databasePath)));
            // Whatever the notes say, nothing in it answers a look-up before it has been checked against the rows.
            db.noteStoreUnchecked();
            // A change that a crash cuts short leaves the copy marked, so it needs no journal on the disk: only one
            // for a rollback. Each commit that changes it syncs it, so that its mark can go. Nobody else may hold it,
            // or a download that writes to it would wait for them and fail.
            db.executeScript("PRAGMA lookups.journal_mode = MEMORY; PRAGMA lookups.synchronous = FULL; "
                             "PRAGMA lookups.locking_mode = EXCLUSIVE");
            db.transaction(Connection::Access::Write, [&] {
                // Again, now that nobody else can write: another program may have since the file was opened.
                if (!matchesNote(databasePath) && !survivedTheSession(databasePath))
                    throw DatabaseError("the file has changed since");
                // From here on, the copy changes with the file, and only a clean close notes it as matching again.
                // Until then, what it is noted after each commit tells the next session whether it still does.
                noteSession(databasePath);
                watchSession(db, databasePath);
                if (!forget(databasePath))
                    throw DatabaseError("their note cannot be removed");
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
            logger.info("Using the look-ups kept from the last session");
        } catch (const std::exception &exception) {
            db.watchWrites(nullptr);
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
    if (!isKept) {
        forget(databasePath);
        if (!isOpenElsewhere(databasePath)) {
            forgetSession(databasePath);
            removeKept(databasePath);
        }
    }
    QFile::remove(keptPath(databasePath) + ".new");
    useCache(db);
    return isKept;
}

bool LookupStore::usePrivate(Connection &db, const QString &databasePath, const Follow &follow, const QString &reason)
{
    logger.info(reason + ": the look-ups are filled anew");
    // The copy no longer follows the file, even if it stays attached.
    db.watchWrites(nullptr);
    forgetSession(databasePath);
    try {
        db.executeScript(std::string("DETACH DATABASE ") + schema);
    } catch (const std::exception &exception) {
        // The copy is still there, and is filled anew where it is.
        logger.warning(QString("Could not give up the look-ups kept from the last session: ") + exception.what());
        return false;
    }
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

bool LookupStore::keep(Connection &db, const QString &databasePath, const Follow &follow)
{
    const auto copy = keptPath(databasePath) + ".new";
    try {
        // Whatever a failed write left of them, the next session fills them anew.
        if (db.mayStoreDifferFromFile()) {
            logger.info("The look-ups are not kept for the next session, as a write failed while they took it");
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
        QFile::remove(copy);
        db.execute(std::string("VACUUM ") + schema + " INTO ?1", copy);
        return true;
    } catch (const std::exception &exception) {
        QFile::remove(copy);
        logger.warning(QString("Could not keep the look-ups for the next session: ") + exception.what());
        return false;
    }
}

void LookupStore::noteClosed(const QString &databasePath, bool isKept)
{
    const auto kept = keptPath(databasePath);
    const auto copy = kept + ".new";
    // The copy is not this session's to replace.
    if (isOpenElsewhere(databasePath)) {
        QFile::remove(copy);
        return;
    }
    forgetSession(databasePath);
    if (!isKept)
        return;
    if (QFile::exists(copy)) {
        QFile::remove(kept);
        if (!hasReachedTheDisk(copy) || !QFile::rename(copy, kept)) {
            QFile::remove(copy);
            return;
        }
    } else if (!hasReachedTheDisk(kept)) {
        return;
    }
    // A change to the copy that failed to be written or synced left its mark, and may have left it torn.
    if (QFile::exists(writingPath(databasePath)))
        return;
    // Another connection that still has the file open may write to it.
    const auto looks = looksOfBoth(databasePath);
    if (looks["database"].toObject().isEmpty() || hasLog(databasePath))
        return;
    if (const auto written = writeFile(notePath(databasePath), QJsonDocument(looks).toJson()); !written) {
        logger.warning("Could not note the look-ups kept for the next session: " + written.error());
        return;
    }
    // A write in the same tick of the file system's clock as the last one noted would look the same.
    const qint64 notedAt = writtenAt(looksOf(notePath(databasePath)));
    if (notedAt <= writtenAt(looks["database"].toObject()) || notedAt <= writtenAt(looks["lookups"].toObject()))
        forget(databasePath);
}
