#include "storage/lookup_store.h"

#include "core/files.h"
#include "core/logging.h"
#include "storage/connection.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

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

QJsonObject looksOfBoth(const QString &databasePath)
{
    return {{"layout", layout}, {"database", looksOf(databasePath)}, {"lookups", looksOf(keptPath(databasePath))}};
}

// Writes that the file does not hold yet, which the note cannot have seen.
bool hasLog(const QString &databasePath)
{
    return looksOf(databasePath + "-wal").value("size").toString("0") != "0";
}

bool reachedTheDisk(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return fsync(file.handle()) == 0;
#endif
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

qint64 writtenAt(const QJsonObject &looks)
{
    return looks["written"].toString().toLongLong();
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
    return matchesNote(databasePath);
}

bool LookupStore::useKept(Connection &db, const QString &databasePath, bool isKept, const Follow &follow)
{
    if (isKept) {
        try {
            db.executeScript(std::string("DETACH DATABASE ") + schema);
            db.execute(std::string("ATTACH DATABASE ?1 AS ") + schema, keptPath(databasePath));
            // A crash leaves the copy unnoted, so it needs no journal on the disk: only one for a rollback.
            // Nobody else may hold it, or a download that writes to it would wait for them and fail.
            db.executeScript("PRAGMA lookups.journal_mode = MEMORY; PRAGMA lookups.synchronous = OFF; "
                             "PRAGMA lookups.locking_mode = EXCLUSIVE");
            db.transaction(Connection::Access::Write, [&] {
                // Again, now that nobody else can write: another program may have since the file was opened.
                if (!matchesNote(databasePath))
                    throw DatabaseError("the file has changed since");
                // From here on, the copy changes with the file, and only a clean close notes it as matching again.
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
            logger.info(QString("The look-ups kept from the last session are filled anew: ") + exception.what());
            // The kept copy may have failed to attach.
            if (db.value<qint64>("SELECT 1 FROM pragma_database_list WHERE name = ?1", QString(schema)))
                db.executeScript(std::string("DETACH DATABASE ") + schema);
            attachPrivate(db);
            isKept = false;
        }
    }
    if (!isKept) {
        forget(databasePath);
        QFile::remove(keptPath(databasePath));
    }
    QFile::remove(keptPath(databasePath) + ".new");
    useCache(db);
    return isKept;
}

bool LookupStore::usePrivate(Connection &db, const Follow &follow, const QString &reason)
{
    logger.info(reason + ": the look-ups are filled anew");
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
    return true;
}

bool LookupStore::keep(Connection &db, const QString &databasePath, const Follow &follow)
{
    const auto copy = keptPath(databasePath) + ".new";
    try {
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

void LookupStore::noteKept(const QString &databasePath)
{
    const auto kept = keptPath(databasePath);
    const auto copy = kept + ".new";
    if (QFile::exists(copy)) {
        QFile::remove(kept);
        if (!reachedTheDisk(copy) || !QFile::rename(copy, kept)) {
            QFile::remove(copy);
            return;
        }
    } else if (!reachedTheDisk(kept)) {
        return;
    }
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
