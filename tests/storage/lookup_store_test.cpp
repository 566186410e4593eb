#include "core/lists.h"
#include "domain/items/item_search.h"
#include "storage/key_index.h"
#include "storage/lookup_store.h"
#include "storage/marked_disk.h"
#include "support/domain/samples.h"
#include "support/storage/item_catalogue.h"
#include "support/storage/item_view_query.h"
#include "support/storage/test_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <filesystem>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// What of the store the disk refuses to write, as a full one would or one that fails in place.
enum class Refusal { Nothing, Everything, FirstPage };
std::string refusingStore;
std::atomic<Refusal> refusal = Refusal::Nothing;

ssize_t writeUnlessToTheStore(int file, const void *bytes, size_t size, off_t offset)
{
    struct stat written{};
    struct stat store{};
    // A private store is a temporary file, which is removed from the folder as it is opened.
    if (refusal != Refusal::Nothing && (refusal == Refusal::Everything || offset == 0) && fstat(file, &written) == 0
        && (written.st_nlink == 0
            || (stat(refusingStore.c_str(), &store) == 0 && store.st_ino == written.st_ino
                && store.st_dev == written.st_dev))) {
        errno = ENOSPC;
        return -1;
    }
    return pwrite(file, bytes, size, offset);
}

// Sets one thing that the note of an open session says, as another till or another start of the system would have
// left it; false when the note does not say it.
bool changeSessionNote(const QString &path, const QString &key, const QJsonValue &value)
{
    QFile note(path);
    if (!note.open(QIODevice::ReadWrite))
        return false;
    auto session = QJsonDocument::fromJson(note.readAll()).object();
    if (session.value(key).toVariant().toString().isEmpty())
        return false;
    session[key] = value;
    note.resize(0);
    return note.write(QJsonDocument(session).toJson()) > 0;
}

// A site that is closed and opened again, as when the till is quit and started.
struct KeptLookups : testing::Test
{
    KeptLookups()
    {
        open();
        execute("INSERT INTO POSItemBarcodeEntity (barcode, itemCode) VALUES ('7', 'A'), ('8', 'B')");
        prepare();
    }

    void open(const QString &folder = {})
    {
        directory.emplace(folder.isEmpty() ? this->folder.path() : folder, prompts);
        controller.emplace(*directory, QUrl("https://shop.example.com"), clock);
    }

    void close()
    {
        controller.reset();
        directory.reset();
    }

    POSDatabase &database() { return controller->database(); }
    QString path() { return database().path(); }

    void execute(const std::string &script)
    {
        resultOf(database().write([script](Connection &db) { db.executeScript(script); }));
    }

    void prepare()
    {
        controller->prepareLookups();
        waitUntil([&] { return !database().isPreparing(); });
    }

    // How many rows the keys of the barcodes lack, without filling any, as a look-up would.
    qint64 unkeyedRows()
    {
        return resultOf(database().read([](Connection &db) {
            return db
                .value<qint64>("SELECT COUNT(*) FROM POSItemBarcodeEntity WHERE rowid > "
                               "IFNULL((SELECT upTo FROM lookups.built_keys WHERE name = "
                               "'keys_POSItemBarcodeEntity_barcode'), -1)")
                .value();
        }));
    }

    // Empty for a private store.
    QString keptFile()
    {
        return resultOf(database().read([](Connection &db) {
            return db.value<QString>("SELECT file FROM pragma_database_list WHERE name = 'lookups'").value();
        }));
    }

    std::vector<QString> itemsWith(const QString &barcode)
    {
        return resultOf(database().read([&](Connection &db) {
            return db.values<QString>("SELECT itemCode FROM POSItemBarcodeEntity WHERE " + byBarcode.equals(db)
                                          + " ORDER BY itemCode",
                                      barcode);
        }));
    }

    // The items that have the barcode, read from the rows alone.
    std::vector<QString> stored(const QString &barcode)
    {
        return resultOf(database().read([&](Connection &db) {
            return db.values<QString>("SELECT itemCode FROM POSItemBarcodeEntity WHERE barcode = ?1", barcode);
        }));
    }

    // Started again with the keys kept or to be filled anew, whose store is the one that refuses writes.
    void reopenRefusing(bool isKept)
    {
        close();
        if (!isKept)
            QFile::remove(folder.filePath("POS-shop.example.com.db-lookups"));
        open();
        prepare();
        refusingStore = keptFile().toStdString();
    }

    // True when the work failed.
    template <typename Work>
    bool refusing(Refusal refused, Work work)
    {
        sqlite3_vfs *system = sqlite3_vfs_find("unix");
        for (const char *name : {"pwrite", "pwrite64"})
            system->xSetSystemCall(system, name, reinterpret_cast<sqlite3_syscall_ptr>(writeUnlessToTheStore));
        refusal = refused;
        bool failed = false;
        try {
            work();
        } catch (const std::exception &) {
            failed = true;
        }
        refusal = Refusal::Nothing;
        for (const char *name : {"pwrite", "pwrite64"})
            system->xSetSystemCall(system, name, nullptr);
        return failed;
    }

    // The files as a till that is killed leaves them, which the system still has in its cache: as they were when it
    // died.
    void copyAsKilled(const QTemporaryDir &into)
    {
        const QDir open = QFileInfo(path()).dir();
        for (const QString &name : open.entryList(QDir::Files)) {
            if (name.endsWith("-shm"))
                continue;
            const std::filesystem::path from = open.filePath(name).toStdString();
            const std::filesystem::path to = into.filePath(name).toStdString();
            std::filesystem::copy_file(from, to);
            std::filesystem::last_write_time(to, std::filesystem::last_write_time(from));
        }
        // By a process that has ended since.
        const pid_t killed = fork();
        if (killed == 0)
            _exit(0);
        waitpid(killed, nullptr, 0);
        ASSERT_TRUE(
            changeSessionNote(into.filePath("POS-shop.example.com.db-lookups-open.json"), "process", qint64(killed)));
    }

    bool writeRefusing(Refusal refused, const std::string &script)
    {
        return refusing(refused, [&] { execute(script); });
    }

    QTemporaryDir folder;
    ManualClock clock;
    RecordedPrompts prompts;
    std::optional<DatabaseDirectory> directory;
    std::optional<POSDatabaseController> controller;
    const KeyIndex byBarcode{"POSItemBarcodeEntity", "barcode"};
};

TEST_F(KeptLookups, AreReadyAtOnceInTheNextSessionAndFollowItsWrites)
{
    close();
    open();
    EXPECT_EQ(unkeyedRows(), 0);
    EXPECT_NE(keptFile(), "");
    EXPECT_FALSE(LookupStore::isKept(path())) << "A copy in use is no other session's to take";
    execute("UPDATE POSItemBarcodeEntity SET barcode = '9' WHERE itemCode = 'A'");
    EXPECT_THAT(itemsWith("9"), ElementsAre("A"));

    close();
    EXPECT_TRUE(LookupStore::isKept(folder.filePath("POS-shop.example.com.db")));
    open();
    EXPECT_EQ(unkeyedRows(), 0);
    EXPECT_THAT(itemsWith("9"), ElementsAre("A"));
    EXPECT_THAT(itemsWith("7"), IsEmpty());
    EXPECT_THAT(itemsWith("8"), ElementsAre("B"));
}

// Once a session has readied its look-ups, the first scan and the first search of items that nothing has looked up yet
// find what they read in memory, as later ones do, whether the look-ups were kept or filled anew.
TEST_F(KeptLookups, LeaveTheFirstScanAndSearchOfASessionNothingToReadFromTheDisk)
{
    addCacheCounters();
    const auto items = [&] { return controller->getPOSItemRepository(); };
    ItemCatalogue::store(items(), 2000);
    prepare();
    const auto misses = [&] {
        return resultOf(
            database().read([](Connection &db) { return db.value<qint64>("SELECT cache_misses()").value_or(-1); }));
    };
    for (const bool isKept : {true, false}) {
        SCOPED_TRACE(isKept);
        close();
        if (!isKept) {
            for (const QString &kept : QDir(folder.path()).entryList({"*-lookups*"}))
                ASSERT_TRUE(QFile::remove(folder.filePath(kept)));
        }
        open();
        prepare();
        const qint64 before = misses();
        ASSERT_TRUE(resultOf(items().tryFindByBarcode("Retail", ItemCatalogue::item(1234).barcodes.front())));
        const auto found = resultOf(items().searchItems({.filters = standardFilters(ItemCatalogue::item(1501).title),
                                                         .itemGroups = ItemCatalogue::groups(),
                                                         .priceList = "Retail"}));
        EXPECT_FALSE(found.empty());
        EXPECT_EQ(misses(), before);
        // Nor any other look-up: every tree of both files, which both fit in memory, is there.
        const qint64 walked = misses();
        resultOf(database().read([](Connection &db) {
            for (const std::string schema : {"main", "lookups"}) {
                auto trees = db.prepare("SELECT type, name, tbl_name FROM " + schema
                                        + ".sqlite_schema WHERE rootpage > 0 AND type IN ('table', 'index')");
                std::vector<std::string> walks;
                while (trees.next()) {
                    const auto named = [&](int column) {
                        return '"' + trees.valueAt<QString>(column).toStdString() + '"';
                    };
                    walks.push_back(
                        "SELECT COUNT(1) FROM " + schema + '.' + named(2)
                        + (trees.valueAt<QString>(0) == "table" ? " NOT INDEXED" : " INDEXED BY " + named(1)));
                }
                for (const std::string &walk : walks)
                    db.value<qint64>(walk);
            }
        }));
        EXPECT_EQ(misses(), walked);
    }
}

TEST_F(KeptLookups, AreFilledAnewAfterAnotherProgramWroteOrTheTillDied)
{
    close();
    const QString file = folder.filePath("POS-shop.example.com.db");
    Connection(file).execute("UPDATE POSItemBarcodeEntity SET barcode = '9' WHERE itemCode = 'A'");
    open();
    EXPECT_THAT(itemsWith("9"), ElementsAre("A"));
    EXPECT_THAT(itemsWith("7"), IsEmpty());
    prepare();
    close();

    // The files as a till that dies leaves them: this session has written, and never closed.
    open();
    execute("UPDATE POSItemBarcodeEntity SET barcode = '6' WHERE itemCode = 'B'");
    QTemporaryDir died;
    for (const QString &name : QDir(folder.path()).entryList(QDir::Files))
        QFile::copy(folder.filePath(name), died.filePath(name));
    close();
    open(died.path());
    EXPECT_THAT(itemsWith("6"), ElementsAre("B"));
    EXPECT_THAT(itemsWith("8"), IsEmpty());
    EXPECT_THAT(itemsWith("9"), ElementsAre("A"));
}

// Killed or cut off from its power while no change to them was partly written, the till finds them ready, but not
// after a kill or a power cut in the middle of writing one, or a write by another program since.
TEST_F(KeptLookups, SurviveATillKilledOrCutOffWhileNoChangeToThemWasPartlyWritten)
{
    const QString database = "POS-shop.example.com.db";
    const auto setBoot = [&](const QTemporaryDir &died) {
        ASSERT_TRUE(changeSessionNote(died.filePath(database + "-lookups-open.json"), "boot", "the one before"));
    };
    const auto mark = [&](const QTemporaryDir &died) {
        QFile written(died.filePath(database + "-lookups-writing"));
        ASSERT_TRUE(written.open(QIODevice::WriteOnly) && written.write("1") == 1);
    };
    const struct
    {
        const char *name;
        std::function<void(const QTemporaryDir &)> since;
        bool isKept;
        QString barcodeOfA = "7";
        // Once checked against the rows.
        bool matches = true;
    } cases[] = {
        {"killed", [](const QTemporaryDir &) {}, true},
        {"killed while writing to them", mark, false},
        {"a power cut", setBoot, true},
        {"a power cut, after which another process runs under the same number",
         [&](const QTemporaryDir &died) {
             setBoot(died);
             ASSERT_TRUE(changeSessionNote(died.filePath(database + "-lookups-open.json"), "process",
                                           QCoreApplication::applicationPid()));
         },
         true},
        {"a power cut while writing to them",
         [&](const QTemporaryDir &died) {
             setBoot(died);
             mark(died);
         },
         false},
        {"another program wrote since",
         [&](const QTemporaryDir &died) {
             Connection(died.filePath(database))
                 .execute("UPDATE POSItemBarcodeEntity SET barcode = '9' WHERE itemCode = 'A'");
         },
         true, "9", false},
    };
    close();
    open();
    execute("UPDATE POSItemBarcodeEntity SET barcode = '6' WHERE itemCode = 'B'");
    EXPECT_FALSE(QFile::exists(path() + "-lookups-writing")) << "Nothing is being written to them";
    std::vector<std::unique_ptr<QTemporaryDir>> died;
    for ([[maybe_unused]] const auto &test : cases)
        copyAsKilled(*died.emplace_back(std::make_unique<QTemporaryDir>()));
    close();
    for (size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(cases[index].name);
        cases[index].since(*died[index]);
        EXPECT_EQ(LookupStore::isKept(died[index]->filePath(database)), cases[index].isKept);
        open(died[index]->path());
        EXPECT_EQ(keptFile().isEmpty(), !cases[index].isKept);
        EXPECT_THAT(itemsWith("6"), ElementsAre("B"));
        EXPECT_THAT(itemsWith("8"), IsEmpty());
        EXPECT_THAT(itemsWith(cases[index].barcodeOfA), ElementsAre("A"));
        EXPECT_EQ(keptFile().isEmpty(), !(cases[index].isKept && cases[index].matches));
        close();
    }
}

// Another program's commit after the till was killed, in a log that SQLite writes again in place, may leave the log's
// size and header as they were, and a power cut may take back the times of the files. The rows still tell it.
TEST_F(KeptLookups, AreFilledAnewAfterAnotherProgramWroteBeforeAPowerCutThatTookBackTheFilesTimes)
{
    close();
    open();
    // Long enough to be copied into the file and started again, which leaves its size as it was.
    execute("CREATE TABLE apart (value); WITH RECURSIVE n(value) AS (SELECT 1 UNION ALL SELECT value + 1 FROM n "
            "WHERE value < 1200) INSERT INTO apart SELECT randomblob(3000) FROM n");
    execute("UPDATE POSItemBarcodeEntity SET barcode = '6' WHERE itemCode = 'B'");
    QTemporaryDir died;
    copyAsKilled(died);
    close();
    const QString file = died.filePath("POS-shop.example.com.db");
    ASSERT_TRUE(changeSessionNote(file + "-lookups-open.json", "boot", "the one before"));
    ASSERT_TRUE(LookupStore::isKept(file));

    const std::filesystem::path log = (file + "-wal").toStdString();
    const auto logSize = std::filesystem::file_size(log);
    const auto logWritten = std::filesystem::last_write_time(log);
    const auto fileWritten = std::filesystem::last_write_time(file.toStdString());
    // Left open, so that closing it does not copy the log into the file.
    SQLite::Database other(file.toStdString(), SQLite::OPEN_READWRITE);
    other.exec("UPDATE POSItemBarcodeEntity SET barcode = '9' WHERE itemCode = 'A'");
    ASSERT_EQ(std::filesystem::file_size(log), logSize) << "The commit was written within the log";
    std::filesystem::last_write_time(log, logWritten);
    std::filesystem::last_write_time(file.toStdString(), fileWritten);

    EXPECT_TRUE(LookupStore::isKept(file)) << "Nothing of the files tells of the commit";
    open(died.path());
    EXPECT_THAT(itemsWith("9"), ElementsAre("A"));
    EXPECT_THAT(itemsWith("6"), ElementsAre("B"));
    EXPECT_TRUE(keptFile().isEmpty()) << "The copy was checked against the rows, and given up";
    close();
}

// What a till in a process of its own said before it lost its power, over a disk that throws away what was not synced.
struct CutTill
{
    // Whether it used the look-ups kept beside the file.
    bool usedKept = false;
    // To the disk, from the start of its write until the cut, when the cut came after them.
    int writes = 0;
    // The name of the file of each of those writes, from the first.
    std::vector<QString> written;
};

// The till opens the site's file in the folder, readies its look-ups and writes the script, and loses its power as the
// cut says: "after" it has been still for over a second, or at the N-th write of the script, "write:N", or half way
// through it, "tear:N".
CutTill cutPowerOfTill(const QString &folder, const std::string &script, const QString &cut)
{
    QProcess till;
    till.start(QCoreApplication::applicationDirPath() + "/dodorav-power-cut-till",
               {folder, QString::fromStdString(script), cut});
    if (!till.waitForFinished(120'000) || till.exitStatus() != QProcess::CrashExit)
        throw std::runtime_error("The till did not lose its power: " + till.readAllStandardError().toStdString());
    const QString told = QString::fromLocal8Bit(till.readAllStandardOutput());
    const auto said = [&](const QString &what) {
        const auto match = QRegularExpression(what + R"(: (\d+))").match(told);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    if (said("kept") < 0)
        throw std::runtime_error("The till lost its power before it was ready: " + told.toStdString());
    std::vector<QString> written;
    for (const auto &match : QRegularExpression(R"(wrote: \d+ (\S+))").globalMatch(told))
        written.push_back(match.captured(1));
    return {.usedKept = said("kept") == 1, .writes = said("writes"), .written = std::move(written)};
}

// However often the till loses its power once a change to them was committed and it has been still for a second, the
// next session finds them whole and uses them, as after a kill. Each till says whether it used the copy that the one
// before it left, the last with nothing to write.
TEST_F(KeptLookups, AreUsedAfterAPowerCutThatCameOnceTheirLastChangeWasCommitted)
{
    close();
    const QString file = folder.filePath("POS-shop.example.com.db");
    for (const char *barcode : {"6", "5", "4", ""}) {
        SCOPED_TRACE(barcode);
        const std::string script =
            *barcode ? std::string("UPDATE POSItemBarcodeEntity SET barcode = '") + barcode + "' WHERE itemCode = 'B'"
                     : "SELECT 1";
        const CutTill till = cutPowerOfTill(folder.path(), script, "after");
        EXPECT_TRUE(till.usedKept);
        EXPECT_TRUE(LookupStore::isKept(file));
        EXPECT_TRUE(MarkedDisk::isAsNoted(file + "-lookups")) << "The note of the last commit reached the disk";
        if (*barcode)
            EXPECT_GT(till.writes, 0);
    }
    open();
    EXPECT_THAT(itemsWith("4"), ElementsAre("B"));
    EXPECT_THAT(itemsWith("8"), IsEmpty());
    EXPECT_THAT(itemsWith("7"), ElementsAre("A"));
}

// A till that fills them anew keeps a copy as it closes, and puts it in place of the one before: over a second later,
// a power cut leaves the copy where the next session finds it, and uses it.
TEST_F(KeptLookups, AreUsedAfterAPowerCutThatCameOnceTheTillClosedWithANewCopy)
{
    close();
    const QString file = folder.filePath("POS-shop.example.com.db");
    for (const QString &name : QDir(folder.path()).entryList({"*-lookups*"}, QDir::Files))
        ASSERT_TRUE(QFile::remove(folder.filePath(name)));
    EXPECT_FALSE(
        cutPowerOfTill(folder.path(), "UPDATE POSItemBarcodeEntity SET barcode = '6' WHERE itemCode = 'B'", "closed")
            .usedKept);
    EXPECT_TRUE(LookupStore::isKept(file)) << "The copy and its note are named on the disk";
    EXPECT_TRUE(MarkedDisk::isAsNoted(file + "-lookups"));
    EXPECT_TRUE(cutPowerOfTill(folder.path(), "SELECT 1", "after").usedKept);
    open();
    EXPECT_THAT(itemsWith("6"), ElementsAre("B"));
    EXPECT_THAT(itemsWith("7"), ElementsAre("A"));
}

// Cut off at any write of a change, whole or torn, the till answers as the rows do in the next session, with the copy
// or with look-ups filled anew.
TEST_F(KeptLookups, AnswerAsTheRowsDoAfterAPowerCutInTheMiddleOfAChange)
{
    close();
    const std::string script = "UPDATE POSItemBarcodeEntity SET barcode = '6' WHERE itemCode = 'B'; "
                               "INSERT INTO POSItemBarcodeEntity (barcode, itemCode) VALUES ('7', 'C')";
    const auto copyOfFolder = [&](const QTemporaryDir &into) {
        for (const QString &name : QDir(folder.path()).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(folder.filePath(name), into.filePath(name)));
    };
    std::vector<QString> written;
    {
        const QTemporaryDir whole;
        copyOfFolder(whole);
        written = cutPowerOfTill(whole.path(), script, "after").written;
    }
    const int writes = int(written.size());
    ASSERT_GT(writes, 2);
    // From the write after that of the mark, which is then synced, until that of the note, which comes once the commit
    // has synced the copy: the mark is on the disk, and the copy counts as torn, whole as it may be.
    std::vector<bool> marked(written.size() + 1);
    for (int write = 1, mark = 0; write <= writes; ++write) {
        if (written[write - 1].endsWith("-lookups-writing"))
            mark = write;
        else if (mark > 0)
            marked[write] = true;
        if (written[write - 1].endsWith("-lookups-sum"))
            mark = 0;
    }
    ASSERT_NE(std::ranges::find(marked, true), marked.end()) << "The change marks the copy";
    int usedKept = 0;
    for (int write = 1; write <= writes; ++write) {
        SCOPED_TRACE(write);
        const QTemporaryDir cut;
        copyOfFolder(cut);
        cutPowerOfTill(cut.path(), script, QString(write % 2 ? "tear:" : "write:") + QString::number(write));
        const QString kept = cut.filePath("POS-shop.example.com.db-lookups");
        if (marked[write]) {
            EXPECT_TRUE(QFile::exists(MarkedDisk::markOf(kept)));
            EXPECT_FALSE(LookupStore::isKept(cut.filePath("POS-shop.example.com.db")));
        }
        open(cut.path());
        for (const QString barcode : {"6", "7", "8"})
            EXPECT_EQ(itemsWith(barcode), stored(barcode)) << barcode.toStdString();
        prepare();
        usedKept += keptFile().isEmpty() ? 0 : 1;
        if (marked[write])
            EXPECT_TRUE(keptFile().isEmpty()) << "A copy that was marked is filled anew";
        close();
    }
    // Those cut before anything of the change had reached the disk, at least.
    EXPECT_GT(usedKept, 0);
}

// Has the system's disk write through the function until the guard that it returns goes.
auto writingThrough(ssize_t (*write)(int, const void *, size_t, off_t))
{
    sqlite3_vfs *system = sqlite3_vfs_find("unix");
    for (const char *name : {"pwrite", "pwrite64"})
        system->xSetSystemCall(system, name, reinterpret_cast<sqlite3_syscall_ptr>(write));
    return qScopeGuard([system] {
        for (const char *name : {"pwrite", "pwrite64"})
            system->xSetSystemCall(system, name, nullptr);
    });
}

// The store's file, and how many of the writes to it came while no mark, as the disk marks a change, stood beside it.
std::string markedStore;
std::atomic_int storeWrites = 0;
std::atomic_int unmarkedStoreWrites = 0;

ssize_t writeNotingTheMark(int file, const void *bytes, size_t size, off_t offset)
{
    struct stat written{};
    struct stat store{};
    struct stat mark{};
    if (fstat(file, &written) == 0 && stat(markedStore.c_str(), &store) == 0 && store.st_ino == written.st_ino
        && store.st_dev == written.st_dev) {
        ++storeWrites;
        if (stat((markedStore + "-writing").c_str(), &mark) != 0 || mark.st_size == 0)
            ++unmarkedStoreWrites;
    }
    return pwrite(file, bytes, size, offset);
}

// Before the first page of a change is written to the copy, its mark is on the disk, and it goes once the change has
// reached the disk. A write that changes nothing in them, as a sale's, leaves the copy alone.
TEST_F(KeptLookups, AreMarkedOnTheDiskWhileAChangeToThemIsPartlyWritten)
{
    close();
    open();
    markedStore = keptFile().toStdString();
    ASSERT_FALSE(markedStore.empty());
    const auto restored = writingThrough(writeNotingTheMark);
    const struct
    {
        const char *name;
        std::string script;
        bool changesThem;
    } cases[] = {
        {"a write that they do not follow", "CREATE TABLE IF NOT EXISTS apart (value); INSERT INTO apart VALUES (1)",
         false},
        {"a barcode changed", "UPDATE POSItemBarcodeEntity SET barcode = '6' WHERE itemCode = 'B'", true},
        {"barcodes that make them grow",
         "WITH RECURSIVE n(value) AS (SELECT 1 UNION ALL SELECT value + 1 FROM n WHERE value < 3000) "
         "INSERT INTO POSItemBarcodeEntity (barcode, itemCode) SELECT 'M' || value, 'M' || value FROM n",
         true},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        storeWrites = unmarkedStoreWrites = 0;
        execute(test.script);
        EXPECT_EQ(storeWrites > 0, test.changesThem);
        EXPECT_EQ(unmarkedStoreWrites, 0);
        EXPECT_FALSE(QFile::exists(path() + "-lookups-writing"));
    }
    EXPECT_THAT(itemsWith("M2999"), ElementsAre("M2999"));
}

// A second till started on the same file, while the first still runs, leaves the first one's copy and notes alone,
// also as it closes.
TEST_F(KeptLookups, AreLeftToTheSessionThatUsesThemByASecondTillOnTheFile)
{
    close();
    open();
    execute("UPDATE POSItemBarcodeEntity SET barcode = '6' WHERE itemCode = 'B'");
    const QString note = path() + "-lookups-open.json";
    const pid_t first = fork();
    if (first == 0) {
        pause();
        _exit(0);
    }
    const auto ended = qScopeGuard([first] {
        kill(first, SIGKILL);
        waitpid(first, nullptr, 0);
    });
    ASSERT_TRUE(changeSessionNote(note, "process", qint64(first)));
    struct stat before{};
    ASSERT_EQ(stat((path() + "-lookups").toLocal8Bit().constData(), &before), 0);

    EXPECT_FALSE(LookupStore::isKept(path()));
    {
        POSDatabase second(path(), [](const QString &) {});
        EXPECT_THAT(resultOf(second.read([](Connection &db) {
                        return db.values<QString>("SELECT itemCode FROM POSItemBarcodeEntity WHERE barcode = '6'");
                    })),
                    ElementsAre("B"));
        EXPECT_TRUE(QFile::exists(note));
    }
    struct stat after{};
    ASSERT_EQ(stat((path() + "-lookups").toLocal8Bit().constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "The copy in use is still the one beside the file";
    EXPECT_TRUE(QFile::exists(note));
    EXPECT_THAT(itemsWith("6"), ElementsAre("B"));
}

// A write that the store refused may have left it torn, and a crash after it fills it anew.
TEST_F(KeptLookups, AreFilledAnewAfterACrashOnceTheyRefusedAWrite)
{
    reopenRefusing(true);
    ASSERT_FALSE(keptFile().isEmpty());
    execute("UPDATE POSItemBarcodeEntity SET barcode = '6' WHERE itemCode = 'B'");
    EXPECT_TRUE(
        writeRefusing(Refusal::Everything, "UPDATE POSItemBarcodeEntity SET barcode = '9' WHERE itemCode = 'B'"));
    QTemporaryDir died;
    copyAsKilled(died);
    close();
    EXPECT_FALSE(LookupStore::isKept(died.filePath("POS-shop.example.com.db"))) << "The refused write left its mark";
    open(died.path());
    EXPECT_TRUE(keptFile().isEmpty());
    for (const QString barcode : {"6", "7", "9"})
        EXPECT_EQ(itemsWith(barcode), stored(barcode)) << barcode.toStdString();
}

// A write that makes the store grow changes its first page, which is written after the file has committed, so a disk
// that refuses that page fails a write that the file holds. The look-ups are then filled anew, in this session and
// the next, rather than telling the rows as they were.
TEST_F(KeptLookups, FollowTheFileAfterAWriteThatItHoldsAndTheyRefused)
{
    execute("WITH RECURSIVE n(value) AS (SELECT 1 UNION ALL SELECT value + 1 FROM n WHERE value < 2000) "
            "INSERT INTO POSItemBarcodeEntity (barcode, itemCode) SELECT 'M' || value, 'M' || value FROM n");
    prepare();
    reopenRefusing(true);
    ASSERT_FALSE(keptFile().isEmpty());
    // Nothing is owed of the store's first page.
    execute("UPDATE POSItemBarcodeEntity SET barcode = barcode WHERE itemCode = 'A'");
    const QString longer = "M1-with-a-code-long-enough-to-need-more-pages";
    ASSERT_TRUE(writeRefusing(Refusal::FirstPage,
                              "UPDATE POSItemBarcodeEntity SET barcode = barcode || '-with-a-code-long-enough-to-need-"
                              "more-pages' WHERE itemCode LIKE 'M%'"));
    ASSERT_THAT(stored(longer), ElementsAre("M1")) << "The file holds the write";
    for (int session = 0; session < 2; ++session) {
        SCOPED_TRACE(session);
        for (const QString &barcode : {QString("M1"), longer, QString("7")})
            EXPECT_EQ(itemsWith(barcode), stored(barcode)) << barcode.toStdString();
        close();
        open();
    }
}

TEST_F(KeptLookups, AreFilledAnewWhenAnotherConnectionWritesDuringTheSession)
{
    close();
    open();
    EXPECT_THAT(itemsWith("7"), ElementsAre("A"));
    Connection(path()).execute("UPDATE POSItemBarcodeEntity SET barcode = '9' WHERE itemCode = 'A'");
    EXPECT_THAT(itemsWith("9"), ElementsAre("A"));
    EXPECT_THAT(itemsWith("7"), IsEmpty());
    EXPECT_EQ(keptFile(), "") << "Filling them anew would write to the copy beside the file";
    // The copy beside the file was left as it was, and is replaced on closing.
    prepare();
    close();
    open();
    EXPECT_EQ(unkeyedRows(), 0);
    EXPECT_THAT(itemsWith("9"), ElementsAre("A"));
}

TEST_F(KeptLookups, AreNotKeptWhenAnotherProgramWroteJustBeforeTheClose)
{
    // First into a private store, then into the kept copy.
    for (int session = 0; session < 2; ++session) {
        SCOPED_TRACE(session);
        const QString barcode = QString::number(10 + session);
        EXPECT_THAT(itemsWith("8"), ElementsAre("B"));
        Connection(path()).execute("UPDATE POSItemBarcodeEntity SET barcode = ?1 WHERE itemCode = 'B'", barcode);
        close();
        open();
        EXPECT_THAT(itemsWith(barcode), ElementsAre("B"));
        EXPECT_THAT(itemsWith("8"), IsEmpty());
        execute("UPDATE POSItemBarcodeEntity SET barcode = '8' WHERE itemCode = 'B'");
        prepare();
        close();
        open();
        EXPECT_EQ(unkeyedRows(), 0);
    }
}

TEST_F(KeptLookups, CannotBeHeldByAnotherProgramWhileTheTillWritesToThem)
{
    close();
    open();
    EXPECT_THAT(itemsWith("7"), ElementsAre("A"));
    SQLite::Database reader((path() + "-lookups").toStdString(), SQLite::OPEN_READONLY);
    EXPECT_THROW(reader.exec("BEGIN; SELECT COUNT(*) FROM sqlite_master"), SQLite::Exception);
    execute("INSERT INTO POSItemBarcodeEntity (barcode, itemCode) VALUES ('5', 'C')");
    EXPECT_THAT(itemsWith("5"), ElementsAre("C"));
}

// A write whose keys the store cannot take is wholly gone once it has failed, in a session that fills them anew and
// in one that uses those kept, and the keys still tell the rows as they are, also in the next session. So is one
// after it, whose commit would write the store's first page again, when the disk refuses only that page.
TEST_F(KeptLookups, AWriteWhoseKeysTheStoreRefusesIsWhollyGone)
{
    for (const bool isKept : {false, true}) {
        SCOPED_TRACE(isKept ? "kept" : "filled anew");
        reopenRefusing(isKept);
        const bool failed =
            writeRefusing(Refusal::Everything, "INSERT INTO POSItemBarcodeEntity (barcode, itemCode) VALUES ('5', 'C');"
                                               "UPDATE POSItemBarcodeEntity SET barcode = '6' WHERE itemCode = 'A'");
        // A kept store is a file of its own, which has pages to write.
        EXPECT_TRUE(failed || !isKept);
        const bool nextFailed =
            writeRefusing(Refusal::FirstPage, "UPDATE POSItemBarcodeEntity SET barcode = '9' WHERE itemCode = 'B'");

        for (int session = 0; session < 2; ++session) {
            for (const QString barcode : {"5", "6", "7", "9"}) {
                EXPECT_EQ(itemsWith(barcode), stored(barcode)) << barcode.toStdString();
                if (failed && barcode != "9")
                    EXPECT_EQ(stored(barcode).empty(), barcode != "7") << barcode.toStdString();
            }
            if (nextFailed)
                EXPECT_THAT(stored("9"), IsEmpty());
            close();
            open();
        }
        execute("DELETE FROM POSItemBarcodeEntity WHERE barcode IN ('5', '6'); "
                "UPDATE POSItemBarcodeEntity SET barcode = '7' WHERE itemCode = 'A';"
                "UPDATE POSItemBarcodeEntity SET barcode = '8' WHERE itemCode = 'B'");
        prepare();
    }
}

// A part of readying the look-ups that was undone leaves the store's first page to be written again, as a failed write
// does. A store that refuses it is given up for a private one, rather than failing the writes after it or failing one
// that the file holds; the write then runs in its turn, before those asked for after it.
TEST_F(KeptLookups, AreGivenUpWhenTheyRefuseTheFirstPageThatAnUndoneReadyingLeft)
{
    const auto write = [&](const std::string &script) {
        return database().write([script](Connection &db) { db.executeScript(script); });
    };
    for (const Refusal refused : {Refusal::FirstPage, Refusal::Everything}) {
        SCOPED_TRACE(refused == Refusal::FirstPage ? "first page" : "everything");
        reopenRefusing(true);
        ASSERT_FALSE(keptFile().isEmpty());
        EXPECT_ANY_THROW(resultOf(database().read([](Connection &db) {
            db.execute("UPDATE lookups.built_keys SET upTo = upTo");
            throw std::runtime_error("stopped");
        })));
        bool insertFailed = false;
        const bool updateFailed = refusing(refused, [&] {
            auto inserting = write("INSERT INTO POSItemBarcodeEntity (barcode, itemCode) VALUES ('5', 'C')");
            auto updating = write("UPDATE POSItemBarcodeEntity SET barcode = '6' WHERE itemCode = 'C'");
            insertFailed = refusing(refused, [&] { resultOf(std::move(inserting)); });
            resultOf(std::move(updating));
        });
        if (refused == Refusal::FirstPage) {
            EXPECT_FALSE(insertFailed || updateFailed);
            EXPECT_THAT(stored("6"), ElementsAre("C"));
            EXPECT_TRUE(keptFile().isEmpty());
        }
        EXPECT_EQ(stored("5").empty() && stored("6").empty(), insertFailed);
        for (int session = 0; session < 2; ++session) {
            for (const QString barcode : {"5", "6", "8"})
                EXPECT_EQ(itemsWith(barcode), stored(barcode)) << barcode.toStdString();
            close();
            open();
        }
        execute("DELETE FROM POSItemBarcodeEntity WHERE itemCode = 'C'");
        prepare();
    }

    // A record that failed is owed, and goes before the write that gives the store up.
    reopenRefusing(true);
    auto attempts = std::make_shared<int>(0);
    EXPECT_ANY_THROW(resultOf(database().record([attempts](Connection &db) {
        if ((*attempts)++ == 0)
            throw std::runtime_error("busy");
        db.executeScript("INSERT INTO POSItemBarcodeEntity (barcode, itemCode) VALUES ('5', 'C')");
    })));
    EXPECT_FALSE(
        writeRefusing(Refusal::FirstPage, "UPDATE POSItemBarcodeEntity SET barcode = '6' WHERE itemCode = 'C'"));
    EXPECT_TRUE(keptFile().isEmpty());
    EXPECT_THAT(stored("6"), ElementsAre("C"));
    EXPECT_THAT(stored("5"), IsEmpty());
}

// What another program does to the file between two sessions, or to the folder: each the same change to the rows, of a
// barcode, a title and a price, which the look-ups kept from the session before never see.
struct Unseen
{
    const char *name;
    std::function<void(KeptLookups &, const QString &folder)> change;
};

const std::string unseenChange = "UPDATE POSItemBarcodeEntity SET barcode = '9' WHERE itemCode = 'A'; "
                                 "UPDATE POSItemEntity SET itemTitle = 'Syrup of A' WHERE itemCode = 'A'; "
                                 "DELETE FROM POSItemPriceEntity WHERE id = 'P1'; "
                                 "INSERT INTO POSItemPriceEntity (itemCode, rate, priceList, currency, id) "
                                 "VALUES ('A', 6, 'Retail', 'SAR', 'P2');";

const QString databaseName = "POS-shop.example.com.db";

// The file's times as they were before, as a program that keeps them would leave them.
void keepingTimes(const QString &file, const std::function<void()> &change)
{
    const std::filesystem::path path = file.toStdString();
    const auto written = std::filesystem::last_write_time(path);
    const auto size = std::filesystem::file_size(path);
    change();
    std::filesystem::last_write_time(path, written);
    ASSERT_EQ(std::filesystem::file_size(path), size) << "The change is meant to leave the file's size as it was";
}

// As a backup would copy it, with its times.
void replaceFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(from, to));
    std::filesystem::last_write_time(to.toStdString(), std::filesystem::last_write_time(from.toStdString()));
}

// The kept look-ups as a clean close left them, alone or with every note beside them, put back over those of a till
// that was killed after it changed the rows.
void putBackOlderAfterKill(KeptLookups &till, const QString &folder, bool withNotes)
{
    const QDir into(folder);
    const QString copy = databaseName + "-lookups";
    const auto keptFiles = [&] { return withNotes ? into.entryList({copy + "*"}, QDir::Files) : QStringList{copy}; };
    const QStringList olderFiles = keptFiles();
    ASSERT_TRUE(olderFiles.contains(copy));
    QTemporaryDir older;
    for (const QString &name : olderFiles)
        replaceFile(into.filePath(name), older.filePath(name));
    till.open(folder);
    till.execute(unseenChange);
    QTemporaryDir died;
    till.copyAsKilled(died);
    till.close();
    for (const QString &name : QDir(died.path()).entryList(QDir::Files))
        replaceFile(died.filePath(name), into.filePath(name));
    for (const QString &name : keptFiles())
        ASSERT_TRUE(QFile::remove(into.filePath(name)));
    for (const QString &name : olderFiles)
        replaceFile(older.filePath(name), into.filePath(name));
    ASSERT_TRUE(LookupStore::isKept(into.filePath(databaseName)));
}

// Every way for the kept look-ups to miss a change to the rows that the till has not made itself.
const Unseen unseen[] = {
    {"edited in the sqlite3 shell after a clean close, its size and times kept",
     [](KeptLookups &, const QString &folder) {
         const QString file = QDir(folder).filePath(databaseName);
         keepingTimes(file, [&] {
             QProcess shell;
             shell.start("sqlite3", {file, QString::fromStdString(unseenChange)});
             ASSERT_TRUE(shell.waitForFinished()) << "The sqlite3 shell is missing";
             ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
         });
         ASSERT_TRUE(LookupStore::isKept(file)) << "Nothing of the files tells of the change";
     }},
    {"an older copy of them put back after a kill",
     [](KeptLookups &till, const QString &folder) { putBackOlderAfterKill(till, folder, false); }},
    {"an older copy of them put back with its notes after a kill",
     [](KeptLookups &till, const QString &folder) { putBackOlderAfterKill(till, folder, true); }},
    {"a commit of another connection once the till had copied them as it closed",
     [](KeptLookups &, const QString &folder) {
         const QString file = QDir(folder).filePath(databaseName);
         Connection(file).executeScript(unseenChange);
         ASSERT_TRUE(LookupStore::isKept(file));
     }},
    {"a backup that copied them before a commit and the file after it, restored on another machine",
     [](KeptLookups &till, const QString &folder) {
         const QDir into(folder);
         till.open(folder);
         QTemporaryDir backup;
         replaceFile(into.filePath(databaseName + "-lookups"), backup.filePath(databaseName + "-lookups"));
         till.execute(unseenChange);
         for (const QString &name : into.entryList(QDir::Files)) {
             if (!name.endsWith("-lookups") && !name.endsWith("-shm"))
                 replaceFile(into.filePath(name), backup.filePath(name));
         }
         till.close();
         for (const QString &name : into.entryList(QDir::Files))
             ASSERT_TRUE(QFile::remove(into.filePath(name)));
         for (const QString &name : QDir(backup.path()).entryList(QDir::Files))
             replaceFile(backup.filePath(name), into.filePath(name));
         const QString note = into.filePath(databaseName + "-lookups-open.json");
         ASSERT_TRUE(changeSessionNote(note, "boot", "another machine's"));
         ASSERT_TRUE(changeSessionNote(note, "process", 1 << 30));
         ASSERT_TRUE(LookupStore::isKept(into.filePath(databaseName)));
     }},
};

// Whatever was done to the file or its folder since, the look-ups answer as the rows do, before and after they are
// readied, also in the sessions after; and a download that stores a row again by its id stores no second one.
TEST_F(KeptLookups, AnswerAsTheRowsDoWhateverHappenedToTheFilesBetweenSessions)
{
    close();
    for (const Unseen &test : unseen) {
        SCOPED_TRACE(test.name);
        QTemporaryDir shop;
        const auto group = sampleItem("A").itemGroup;
        open(shop.path());
        const auto items = controller->getPOSItemRepository();
        resultOf(items.saveItems({sampleItem("A"), sampleItem("B")}));
        resultOf(items.saveItemPrices({{"P1", "A", {}, {}, "SAR", 5, "Retail"}}));
        execute("INSERT INTO POSItemBarcodeEntity (barcode, itemCode) VALUES ('7', 'A'), ('8', 'B')");
        prepare();
        EXPECT_THAT(itemsWith("7"), ElementsAre("A"));
        close();

        test.change(*this, shop.path());
        for (int session = 0; session < 2; ++session) {
            SCOPED_TRACE(session);
            open(shop.path());
            const auto items = controller->getPOSItemRepository();
            const auto answers = [&] {
                EXPECT_THAT(itemsWith("9"), ElementsAre("A"));
                EXPECT_THAT(itemsWith("7"), IsEmpty());
                EXPECT_EQ(resultOf(items.tryFindByBarcode("Retail", "9")).value_or(POSItem()).id, "A");
                EXPECT_FALSE(resultOf(items.tryFindByBarcode("Retail", "7")));
                const auto found =
                    resultOf(items.searchItems({.filters = standardFilters("syrup of"), .itemGroups = {group}}));
                EXPECT_THAT(mapTexts(found, [](const SearchItemResult &hit) { return hit.item.id; }), ElementsAre("A"));
                EXPECT_EQ(resultOf(items.tryFindByBarcode("Retail", "9")).value_or(POSItem()).priceListRate, 6);
            };
            // While the kept keys are still to be checked, and once they are.
            const auto storeAgain = [&] {
                resultOf(items.saveItemPrices({{"P2", "A", {}, {}, "SAR", 7, "Retail"}}));
                EXPECT_EQ(resultOf(database().read([](Connection &db) {
                              return db.values<double>("SELECT rate FROM POSItemPriceEntity WHERE id = 'P2'");
                          })),
                          std::vector<double>{7});
                execute("UPDATE POSItemPriceEntity SET rate = 6 WHERE id = 'P2'");
            };
            answers();
            if (session == 0)
                storeAgain();
            prepare();
            answers();
            if (session == 1)
                storeAgain();
            close();
        }
    }
}

// A store kept by a till whose index of texts left a column out, as one before that column was searched would have.
TEST_F(KeptLookups, AreFilledAnewWhenTheirIndexOfTextsCoversOtherColumns)
{
    auto item = sampleItem("A");
    item.brand = "Zenith";
    resultOf(controller->getPOSItemRepository().saveItems({item}));
    prepare();
    close();
    const QString copy = folder.filePath(databaseName + "-lookups");
    keepingTimes(copy, [&] {
        SQLite::Database store(copy.toStdString(), SQLite::OPEN_READWRITE);
        store.exec("DROP TABLE texts_POSItemEntity_brand; DROP TABLE texts_POSItemEntity_brand_counts");
        const SQLite::Column hasColumns =
            store.execAndGet("SELECT COUNT(*) FROM pragma_table_info('built_texts') WHERE name = 'columns'");
        if (hasColumns.getInt() == 1)
            store.exec("UPDATE built_texts SET columns = 'itemCode,itemTitle,itemGroupId,description' "
                       "WHERE name = 'texts_POSItemEntity'");
    });
    ASSERT_TRUE(LookupStore::isKept(folder.filePath(databaseName)));
    open();
    prepare();
    const auto found = resultOf(controller->getPOSItemRepository().searchItems(
        {.filters = {{ItemColumn::Brand, "zenith"}}, .itemGroups = {item.itemGroup}, .mode = SearchMode::Basic}));
    EXPECT_THAT(mapTexts(found, [](const SearchItemResult &hit) { return hit.item.id; }), ElementsAre("A"));
}

// A copy that cannot be read, one whose keys hold a value of another type than the rows now do, and one kept by
// another layout of the store are each filled anew, and scans and writes go on meanwhile.
TEST_F(KeptLookups, AreFilledAnewWhenTheyCannotBeReadOrTellValuesApartOtherwise)
{
    const QString file = folder.filePath(databaseName);
    const QString copy = file + "-lookups";
    const struct
    {
        const char *name;
        std::function<void()> change;
    } cases[] = {
        {"a damaged page of keys",
         [&] {
             int root = 0;
             int pageSize = 0;
             {
                 SQLite::Database store(copy.toStdString(), SQLite::OPEN_READONLY);
                 root = store
                            .execAndGet(
                                "SELECT rootpage FROM sqlite_master WHERE name = 'keys_POSItemBarcodeEntity_barcode'")
                            .getInt();
                 pageSize = store.execAndGet("PRAGMA page_size").getInt();
             }
             ASSERT_GT(root, 1);
             QFile store(copy);
             ASSERT_TRUE(store.open(QIODevice::ReadWrite) && store.seek(qint64(root - 1) * pageSize));
             ASSERT_EQ(store.write(QByteArray(8, 0x7f).replace(0, 1, "\x07")), 8);
         }},
        {"a barcode stored as bytes by another program",
         [&] {
             Connection(file).execute(
                 "UPDATE POSItemBarcodeEntity SET barcode = CAST(barcode AS BLOB) WHERE itemCode = 'A'");
         }},
        {"another layout",
         [&] {
             SQLite::Database store(copy.toStdString(), SQLite::OPEN_READWRITE);
             store.exec("PRAGMA user_version = 3");
         }},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        close();
        test.change();
        ASSERT_TRUE(LookupStore::isKept(file));
        for (int session = 0; session < 2; ++session) {
            SCOPED_TRACE(session);
            open();
            const auto answers = [&] {
                for (const QString barcode : {"7", "8"})
                    EXPECT_EQ(itemsWith(barcode), stored(barcode)) << barcode.toStdString();
                execute("INSERT INTO POSItemBarcodeEntity (barcode, itemCode) VALUES ('5', 'C')");
                EXPECT_THAT(itemsWith("5"), ElementsAre("C"));
                execute("DELETE FROM POSItemBarcodeEntity WHERE itemCode = 'C'");
            };
            answers();
            prepare();
            answers();
            EXPECT_EQ(keptFile().isEmpty(), session == 0) << "Only a copy that this session made is used";
        }
        execute("UPDATE POSItemBarcodeEntity SET barcode = '7' WHERE itemCode = 'A'");
        prepare();
    }
}

// A shop of a few hundred items whose scans and searches are set against plain queries on the rows.
struct CheckedShop : KeptLookups
{
    CheckedShop()
    {
        ItemCatalogue::store(items(), itemCount);
        prepare();
        close();
        open();
        prepare();
    }

    POSItemRepository items() { return controller->getPOSItemRepository(); }

    // As a store larger than its cache is: each look-up reads its pages from the disk.
    void overflowTheStoresCache()
    {
        resultOf(database().read(
            [](Connection &db) { db.executeScript("PRAGMA lookups.cache_size = 10; PRAGMA shrink_memory"); }));
    }

    // Every scan and search of the shop answers as the rows do, without failing.
    void expectAnswersOfTheRows()
    {
        const auto today = clock.now().toUTC().date().toString(Qt::ISODate);
        // Of the first row, which a session may have renamed, and of the last, which none renames.
        const auto [firstCode, lastTitle] = resultOf(database().read([](Connection &db) {
            return std::pair(
                db.value<QString>("SELECT itemCode FROM POSItemEntity ORDER BY rowid LIMIT 1").value(),
                db.value<QString>("SELECT itemTitle FROM POSItemEntity ORDER BY rowid DESC LIMIT 1").value());
        }));
        for (const QString &text : {QString("renamed"), firstCode, QString("syrup"), lastTitle}) {
            SCOPED_TRACE(text.toStdString());
            const ItemSearch search{
                .pageSize = 2000, .filters = standardFilters(text), .itemGroups = ItemCatalogue::groups()};
            QStringList found;
            EXPECT_NO_THROW(found =
                                mapTexts(resultOf(items().searchItems(search)), [](auto &hit) { return hit.item.id; }));
            EXPECT_EQ(found,
                      resultOf(database().read([=](Connection &db) { return searchItemView(db, search, today); })));
            // Each finds some in the rows, so that a store that answers nothing is told apart.
            EXPECT_FALSE(found.isEmpty());
        }
        for (const int number : {5, 200, itemCount - 1}) {
            const QString barcode = ItemCatalogue::item(number).barcodes.front();
            std::optional<POSItem> scanned;
            EXPECT_NO_THROW(scanned = resultOf(items().tryFindByBarcode("Retail", barcode)));
            const auto rows = resultOf(database().read([=](Connection &db) {
                return db.values<QString>("SELECT itemCode FROM POSItemBarcodeEntity WHERE barcode = ?1", barcode);
            }));
            EXPECT_EQ(scanned ? std::vector{scanned->id} : std::vector<QString>(), rows) << barcode.toStdString();
        }
    }

    // As at the till: titles changed by a download, which a search then takes into the index of texts.
    void renameAndSearch()
    {
        execute("UPDATE POSItemEntity SET itemTitle = 'Renamed ' || itemCode "
                "WHERE rowid IN (SELECT rowid FROM POSItemEntity ORDER BY rowid LIMIT 50)");
        EXPECT_FALSE(resultOf(items().searchItems(
                                  {.filters = standardFilters("renamed"), .itemGroups = ItemCatalogue::groups()}))
                         .empty());
    }

    // Opened from the folder, answering as the rows do before the look-ups are readied and after, and as many sessions
    // after it as asked, which answer at once. Whether the first used the store kept in the folder, when that is known.
    void expectSessionsFrom(const QString &shop, std::optional<bool> isUsed = false, int later = 1)
    {
        for (int session = 0; session <= later; ++session) {
            SCOPED_TRACE(session);
            open(shop);
            if (session == 0 && isUsed)
                EXPECT_EQ(keptFile().isEmpty(), !*isUsed);
            expectAnswersOfTheRows();
            if (session == 0) {
                prepare();
                expectAnswersOfTheRows();
            }
            close();
        }
    }

    static constexpr int itemCount = 300;
};

// The kept store's file, and a copy of it, with its note, as each of the last writes to it found them.
std::string copiedStore;
struct Copied
{
    QByteArray store;
    QByteArray note;
};
std::deque<Copied> copies;
constexpr std::size_t copiesKept = 40;

QByteArray contentsOf(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ssize_t writeCopyingTheStore(int file, const void *bytes, size_t size, off_t offset)
{
    struct stat written{};
    struct stat store{};
    if (fstat(file, &written) == 0 && stat(copiedStore.c_str(), &store) == 0 && store.st_ino == written.st_ino
        && store.st_dev == written.st_dev) {
        copies.push_back({contentsOf(copiedStore), contentsOf(copiedStore + "-sum")});
        if (copies.size() > copiesKept)
            copies.pop_front();
    }
    return pwrite(file, bytes, size, offset);
}

// A backup that copies the folder in name order copies the store before it reaches its mark, and carries none when the
// write ended in between. Whichever write a copy was taken before, put back without its mark beside the file and the
// notes of the clean close that followed, or the note that stood beside it then, the look-ups answer as the rows do.
TEST_F(CheckedShop, AnswerAsTheRowsDoFromACopyTakenBeforeAnyOfTheLastWritesToThem)
{
    copiedStore = keptFile().toStdString();
    ASSERT_FALSE(copiedStore.empty());
    copies.clear();
    {
        const auto restored = writingThrough(writeCopyingTheStore);
        renameAndSearch();
        prepare();
        close();
    }
    ASSERT_EQ(copies.size(), copiesKept);
    const QDir closed(folder.path());
    const QString store = databaseName + "-lookups";
    for (const bool withItsNote : {false, true}) {
        for (std::size_t copy = 0; copy < copies.size(); ++copy) {
            SCOPED_TRACE(testing::Message() << "copy " << copy << (withItsNote ? " with its note" : ""));
            QTemporaryDir shop;
            for (const QString &name : closed.entryList(QDir::Files)) {
                if (!name.startsWith(store))
                    ASSERT_TRUE(QFile::copy(closed.filePath(name), shop.filePath(name)));
            }
            const auto put = [&](const QString &name, const QByteArray &bytes) {
                QFile file(shop.filePath(name));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
            };
            put(store, copies[copy].store);
            put(store + "-sum",
                withItsNote ? copies[copy].note : contentsOf(closed.filePath(store + "-sum").toStdString()));
            // A whole copy with its own note is used, and checked against the rows.
            if (withItsNote)
                expectSessionsFrom(shop.path(), std::nullopt, 0);
            else
                expectSessionsFrom(shop.path());
        }
    }
    // And the store that the clean close left is used as it is.
    expectSessionsFrom(folder.path(), true);
}

// A kept store that is not the whole one that a session kept is given up before its first answer.
TEST_F(CheckedShop, AreFilledAnewWhenTheCopyIsNotTheWholeOneThatWasKept)
{
    const QString copy = folder.filePath(databaseName + "-lookups");
    close();
    QTemporaryDir older;
    ASSERT_TRUE(QFile::copy(copy, older.filePath("lookups")));
    open();
    renameAndSearch();
    close();
    const struct
    {
        const char *name;
        std::function<void()> change;
    } cases[] = {
        {"its index of texts emptied while the record of what it covers stayed",
         [&] {
             keepingTimes(copy, [&] {
                 SQLite::Database kept(copy.toStdString(), SQLite::OPEN_READWRITE);
                 std::vector<std::string> indexes;
                 SQLite::Statement found(kept, "SELECT name FROM sqlite_master WHERE sql LIKE '%USING fts5(%'");
                 while (found.executeStep())
                     indexes.push_back(found.getColumn(0).getString());
                 for (const auto &index : indexes)
                     kept.exec("INSERT INTO \"" + index + "\" (\"" + index + "\") VALUES ('delete-all')");
             });
         }},
        {"cut short", [&] { ASSERT_TRUE(QFile::resize(copy, QFileInfo(copy).size() / 2)); }},
        {"an older copy beside the note of a newer one",
         [&] {
             ASSERT_TRUE(QFile::remove(copy));
             ASSERT_TRUE(QFile::copy(older.filePath("lookups"), copy));
         }},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        test.change();
        ASSERT_TRUE(LookupStore::isKept(folder.filePath(databaseName)));
        expectSessionsFrom(folder.path());
    }
}

// Another program changes the copy while the till has it in use, in the sqlite3 shell, as one on a share that keeps no
// locks, or one that heeds none, would. The till answers as the rows do, also when it reads the copy from the disk
// since, and then closes cleanly or is killed, after it wrote to the copy since or not: whatever the till then notes of
// the copy, the sessions after it answer as the rows do.
TEST_F(CheckedShop, AnswerAsTheRowsDoOnceAnotherProgramChangedThemWhileTheTillRan)
{
    const struct
    {
        const char *name;
        const char *script;
    } changes[] = {
        {"the index of titles emptied",
         "INSERT INTO texts_POSItemEntity_itemTitle (texts_POSItemEntity_itemTitle) VALUES ('delete-all')"},
        {"the barcodes' keys stored as numbers",
         "CREATE TABLE numbers (rowKey, keyedRow INTEGER, PRIMARY KEY (rowKey, keyedRow)) WITHOUT ROWID; "
         "INSERT INTO numbers SELECT CAST(rowKey AS INTEGER), keyedRow FROM keys_POSItemBarcodeEntity_barcode; "
         "DROP TABLE keys_POSItemBarcodeEntity_barcode; "
         "ALTER TABLE numbers RENAME TO keys_POSItemBarcodeEntity_barcode"},
    };
    enum class Since { Nothing, TheTillWrote, TheTillRead };
    for (const auto &change : changes)
        for (const Since since : {Since::Nothing, Since::TheTillWrote, Since::TheTillRead}) {
            SCOPED_TRACE(std::string(change.name)
                         + (since == Since::TheTillWrote  ? ", the till writing to them since"
                            : since == Since::TheTillRead ? ", the till reading them from the disk since"
                                                          : ""));
            close();
            open();
            prepare();
            renameAndSearch();
            if (since == Since::TheTillRead)
                overflowTheStoresCache();
            const QString copy = keptFile();
            ASSERT_FALSE(copy.isEmpty());
            QProcess shell;
            shell.start("sqlite3", {"file:" + QUrl::toPercentEncoding(copy, "/") + "?nolock=1", change.script});
            ASSERT_TRUE(shell.waitForFinished()) << "The sqlite3 shell is missing";
            ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
            if (since == Since::TheTillWrote)
                execute("UPDATE POSItemEntity SET itemTitle = 'Renamed ' || itemCode "
                        "WHERE rowid IN (SELECT rowid FROM POSItemEntity ORDER BY rowid LIMIT 50 OFFSET 50); "
                        "INSERT INTO POSItemBarcodeEntity (barcode, itemCode) "
                        "SELECT '1' || barcode, itemCode FROM POSItemBarcodeEntity LIMIT 20");
            expectAnswersOfTheRows();
            // A copy that this session has given up is no longer its own, and a kill leaves nothing of it in use.
            QTemporaryDir died;
            const bool isInUse = !keptFile().isEmpty();
            if (isInUse)
                copyAsKilled(died);
            close();
            if (isInUse)
                expectSessionsFrom(died.path());
            expectSessionsFrom(folder.path());
        }
}

// The till keeps no journal of the copy on the disk. One that another program left there, cut off in the middle of a
// change, holds pages of that program's own copy, here one whose index of titles it had emptied, which SQLite would
// decide whether to play back into the copy as though the till had written them: the copy is filled anew instead.
TEST_F(CheckedShop, AreFilledAnewWhereAnotherProgramLeftAJournalBesideThem)
{
    renameAndSearch();
    close();
    const QString kept = folder.filePath(databaseName + "-lookups");
    const QTemporaryDir elsewhere;
    const QString other = elsewhere.filePath("lookups");
    ASSERT_TRUE(QFile::copy(kept, other));
    const QString emptied =
        "INSERT INTO texts_POSItemEntity_itemTitle (texts_POSItemEntity_itemTitle) VALUES ('delete-all');";
    QProcess shell;
    shell.start("sqlite3", {other, emptied});
    ASSERT_TRUE(shell.waitForFinished()) << "The sqlite3 shell is missing";
    ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    // Its next change, which empties it again, cut off once its journal holds the pages that it changes.
    shell.start("sqlite3", {other});
    shell.write(("PRAGMA journal_mode = DELETE; BEGIN; " + emptied + '\n').toUtf8());
    waitUntil([&] { return QFileInfo(other + "-journal").size() > 4096; }, "the journal");
    shell.kill();
    shell.waitForFinished();
    ASSERT_TRUE(QFile::copy(other + "-journal", kept + "-journal"));

    expectSessionsFrom(folder.path());
    EXPECT_FALSE(QFile::exists(kept + "-journal"));
}

// An error that the store raises while it answers, kept or filled in this session, gives it up: the rows answer, and
// neither a later look-up nor the next session, after a clean close or a kill, meets it again.
TEST_F(CheckedShop, AnswerFromTheRowsWhenTheStoreFailsWhileItAnswers)
{
    const QString file = folder.filePath(databaseName);
    const auto eachIndexOfTexts = [this](const std::string &statement) {
        const auto tables = resultOf(database().read([](Connection &db) {
            return db.values<QString>("SELECT name FROM lookups.sqlite_master WHERE sql LIKE '%USING fts5(%'");
        }));
        ASSERT_FALSE(tables.empty());
        for (const QString &table : tables)
            execute(QString::fromStdString(statement).arg(table).toStdString());
    };
    // What SQLite tells of each: that the table cannot be opened, no more than a logic error, and a malformed page.
    const std::vector<std::pair<const char *, std::function<void()>>> damages{
        {"a table of the index gone", [this] { execute("DROP TABLE lookups.texts_POSItemEntity_description"); }},
        {"a table under the index gone", [&] { eachIndexOfTexts(R"(DROP TABLE lookups."%1_idx")"); }},
        {"the index's pages overwritten",
         [&] { eachIndexOfTexts(R"(UPDATE lookups."%1_data" SET block = randomblob(40) WHERE id > 10)"); }},
    };
    for (const auto &[damage, inflict] : damages)
        for (const bool isKept : {true, false}) {
            SCOPED_TRACE(std::string(damage) + (isKept ? ", kept" : ", filled in this session"));
            close();
            if (!isKept)
                QFile::remove(file + "-lookups");
            open();
            prepare();
            ASSERT_EQ(keptFile().isEmpty(), !isKept);
            renameAndSearch();
            inflict();
            expectAnswersOfTheRows();
            // As a till killed now leaves the folder.
            QTemporaryDir died;
            for (const QString &name : QDir(folder.path()).entryList(QDir::Files))
                ASSERT_TRUE(QFile::copy(folder.filePath(name), died.filePath(name)));
            expectAnswersOfTheRows();
            close();
            expectSessionsFrom(died.path());
            expectSessionsFrom(folder.path());
        }
}

// The kept store's file, whose reads the system fails, as it does on a share once the handle has gone stale, or cuts
// short.
enum class ReadFault { Nothing, Stale, Short };
std::string faultyStore;
std::atomic<ReadFault> readFault = ReadFault::Nothing;

ssize_t readFaultingTheStore(int file, void *bytes, size_t size, off_t offset)
{
    struct stat read{};
    struct stat store{};
    const ReadFault fault = readFault;
    if (fault != ReadFault::Nothing && fstat(file, &read) == 0 && stat(faultyStore.c_str(), &store) == 0
        && store.st_ino == read.st_ino && store.st_dev == read.st_dev) {
        if (fault == ReadFault::Stale) {
            errno = ESTALE;
            return -1;
        }
        return pread(file, bytes, size / 2, offset);
    }
    return pread(file, bytes, size, offset);
}

// A read of the kept store that the system fails or cuts short, with the store larger than its cache, gives the store
// up: the scan, the search or the download that met it first answers from the rows, and so does every one after it,
// the cashier sees nothing of it, and the next sessions do not meet it again.
TEST_F(CheckedShop, AnswerFromTheRowsWhenTheSystemFailsAReadOfTheStore)
{
    sqlite3_vfs *system = sqlite3_vfs_find("unix");
    ASSERT_TRUE(system->xGetSystemCall(system, "pread") || system->xGetSystemCall(system, "pread64"))
        << "This SQLite does not read with pread()";
    const auto restored = qScopeGuard([system] {
        for (const char *name : {"pread", "pread64"})
            system->xSetSystemCall(system, name, nullptr);
    });
    for (const char *name : {"pread", "pread64"})
        system->xSetSystemCall(system, name, reinterpret_cast<sqlite3_syscall_ptr>(readFaultingTheStore));
    auto renamed = ItemCatalogue::item(7);
    renamed.title = "Renamed syrup";
    const std::pair<const char *, std::function<void()>> firstLookUps[] = {
        {"a scan",
         [&] {
             const QString barcode = ItemCatalogue::item(5).barcodes.front();
             std::optional<POSItem> scanned;
             EXPECT_NO_THROW(scanned = resultOf(items().tryFindByBarcode("Retail", barcode)));
             EXPECT_EQ(scanned.value_or(POSItem()).id, ItemCatalogue::item(5).id);
         }},
        {"a search", [&] { expectAnswersOfTheRows(); }},
        {"a download",
         [&] {
             EXPECT_NO_THROW(resultOf(items().saveItems({renamed})));
             EXPECT_EQ(resultOf(database().read([&](Connection &db) {
                           return db.values<QString>("SELECT itemTitle FROM POSItemEntity WHERE itemCode = ?1",
                                                     renamed.id);
                       })),
                       std::vector{renamed.title});
         }},
    };
    for (const ReadFault fault : {ReadFault::Stale, ReadFault::Short})
        for (const auto &[lookUp, first] : firstLookUps) {
            SCOPED_TRACE(std::string(lookUp) + (fault == ReadFault::Stale ? ", the handle stale" : ", cut short"));
            close();
            open();
            prepare();
            renameAndSearch();
            faultyStore = keptFile().toStdString();
            ASSERT_FALSE(faultyStore.empty());
            overflowTheStoresCache();
            readFault = fault;
            first();
            expectAnswersOfTheRows();
            readFault = ReadFault::Nothing;
            EXPECT_TRUE(keptFile().isEmpty()) << "The store was given up";
            close();
            expectSessionsFrom(folder.path());
        }
}

} // namespace
