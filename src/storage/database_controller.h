// Names the file of one server site and hands out the repositories over it.
#pragma once

#include <QString>

class Clock;
class DatabaseDirectory;
class POSDatabase;
class QUrl;

// A repository is a cheap value. Its tasks do not refer back to it, so it may be a temporary:
//
//     const auto shift = co_await m_db.getPOSShiftRepository().getOpenShift(userId);
class POSDatabaseController
{
public:
    POSDatabaseController(DatabaseDirectory &directory, const QUrl &site, Clock &clock);

    // "POS-shop.example.com.db", or "POS-shop.example.com-8000.db" on a port other than 80 and 443.
    static QString dbName(const QUrl &site);
    QString dbFullPath() const;

    // For work that spans several repositories' tables and must be one transaction.
    POSDatabase &database() const { return m_database; }

private:
    POSDatabase &m_database;
    [[maybe_unused]] Clock &m_clock;
};
