// Where the client keeps and puts files.
#pragma once

#include <QString>

struct Directories
{
    // The log, the preferences and the databases.
    QString applicationSupport;
    QString temporary;
    QString documents;
    QString downloads;
    QString cache;

    // The current user's directories, created where missing. A `dataDirectory` replaces the application-support one.
    static Directories ofSystem(const QString &dataDirectory);
};
