// Reads any table of the file as texts, for the database viewer.
#pragma once

#include "core/task.h"

#include <QStringList>

class POSDatabase;

class TableBrowser
{
public:
    explicit TableBrowser(POSDatabase &database) : m_database(database) {}

    QString path() const;
    // Without views and SQLite's own bookkeeping.
    Task<std::vector<QString>> tableNames() const;
    Task<std::vector<QString>> columnNames(const QString &table) const;
    // A NULL reads as "null".
    Task<std::vector<QStringList>> rows(const QString &table, int offset, int count) const;

private:
    POSDatabase &m_database;
};
