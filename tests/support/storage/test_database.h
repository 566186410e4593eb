// A site's database in a temporary folder, with plain SQL for arranging and checking it.
#pragma once

#include "storage/database.h"
#include "storage/database_controller.h"
#include "storage/database_directory.h"
#include "support/base/manual_clock.h"
#include "support/base/recorded_prompts.h"
#include "support/base/testing.h"

#include <QTemporaryDir>
#include <QUrl>

// One text a row, its values joined by "|": "Cash|12.5|NULL".
QStringList queryRows(Connection &db, const std::string &query);

// On each connection that opens from now on, in SQL, cache_used(): the bytes of the pages that the connection holds in
// memory, of every file that it has attached; and cache_misses(): how many pages it has read from the disk since it
// opened.
void addCacheCounters();

class DatabaseProbe
{
public:
    explicit DatabaseProbe(POSDatabase &probed) : database(probed) {}

    QString path() const { return database.path(); }

    // Runs DAO calls as one operation and waits for it.
    template <typename Work>
    auto run(Work work)
    {
        return resultOf(database.write(std::move(work)));
    }

    void execute(const std::string &script);
    QStringList rows(const std::string &query);
    int count(const std::string &table);

    // From now on an "INSERT", "UPDATE" or "DELETE" on the table fails, as it would on a full disk.
    void failOn(const std::string &verb, const std::string &table);
    void stopFailing();

    POSDatabase &database;
};

struct TemporarySite
{
    QTemporaryDir folder;
    ManualClock clock;
    RecordedPrompts prompts;
    DatabaseDirectory directory{folder.path(), prompts};
    POSDatabaseController controller{directory, QUrl("https://shop.example.com"), clock};
};

// The file is not opened before the first operation, so a test may put one at path() first.
struct TestDatabase : TemporarySite, DatabaseProbe
{
    TestDatabase() : DatabaseProbe(controller.database()) {}
};
