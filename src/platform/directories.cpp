/*
 * Looks up the standard writable folders through QStandardPaths and makes each, parents included,
 * before its path is handed out.
 */
#include "platform/directories.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString created(const QString &path)
{
    // Whoever writes there reports a directory that could not be made.
    QDir().mkpath(path);
    return path;
}

QString locationOf(QStandardPaths::StandardLocation location)
{
    return created(QStandardPaths::writableLocation(location));
}

} // namespace

Directories Directories::ofSystem(const QString &dataDirectory)
{
    // A relative `dataDirectory` is resolved against the working directory here: "data" under /srv
    // becomes /srv/data and stays so if the working directory changes.
    return {
        .applicationSupport = dataDirectory.isEmpty() ? locationOf(QStandardPaths::AppDataLocation)
                                                      : created(QDir(dataDirectory).absolutePath()),
        .temporary = locationOf(QStandardPaths::TempLocation),
        .documents = locationOf(QStandardPaths::DocumentsLocation),
        .downloads = locationOf(QStandardPaths::DownloadLocation),
        .cache = locationOf(QStandardPaths::CacheLocation),
    };
}
