#include "platform/system_state.h"
#include "support/storage/power_cut.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Files through the disk that stands in for the system's, as SQLite opens them: in a folder that holds a database "db",
// whose journals SQLite makes as the database is, and names after it.
class Disk
{
public:
    explicit Disk(QString folder) : m_folder(std::move(folder)) {}

    static constexpr int journal = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_JOURNAL;
    static constexpr int database = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_DB;

    // Written, then synced when asked, and closed.
    void write(const QString &name, int flags, const QByteArray &bytes, bool syncs, qint64 offset = 0)
    {
        sqlite3_vfs *disk = sqlite3_vfs_find(nullptr);
        const auto memory = std::make_unique<char[]>(std::size_t(disk->szOsFile));
        auto *file = reinterpret_cast<sqlite3_file *>(memory.get());
        const QByteArray path = QFile::encodeName(m_folder + '/' + name);
        if (disk->xOpen(disk, path.constData(), file, flags, nullptr) != SQLITE_OK)
            _exit(2);
        if (file->pMethods->xWrite(file, bytes.constData(), int(bytes.size()), offset) != SQLITE_OK)
            _exit(3);
        if (syncs && file->pMethods->xSync(file, SQLITE_SYNC_FULL) != SQLITE_OK)
            _exit(4);
        file->pMethods->xClose(file);
    }

    void remove(const QString &name, bool syncsFolder)
    {
        sqlite3_vfs *disk = sqlite3_vfs_find(nullptr);
        if (disk->xDelete(disk, QFile::encodeName(m_folder + '/' + name).constData(), syncsFolder ? 1 : 0) != SQLITE_OK)
            _exit(5);
    }

    // As the till does outside SQLite.
    void rename(const QString &from, const QString &to)
    {
        if (!QFile::rename(m_folder + '/' + from, m_folder + '/' + to))
            _exit(6);
    }

    void removeUnsynced(const QString &name)
    {
        if (!QFile::remove(m_folder + '/' + name))
            _exit(7);
    }

    void syncFolder()
    {
        if (!hasFolderReachedTheDisk(m_folder))
            _exit(8);
    }

private:
    QString m_folder;
};

// What a disk may lose in a power cut is what was not synced, and a file made since its folder was last synced; the
// rest stays, in a model that is to tell a store that outlasts a cut from one that does not.
TEST(PowerCutDisk, LosesWhatWasNotSyncedAndNewFilesOfFoldersNotSynced)
{
    const struct
    {
        const char *name;
        // On the disk before the process that loses its power begins.
        QByteArray before;
        std::function<void(Disk &)> write;
        // Of the file "db-f", or none when it is gone.
        std::optional<QByteArray> after;
    } cases[] = {
        // Of one byte, as a mark is, which SQLite's disk tells as empty.
        {"made as a journal and synced, which syncs its folder",
         {},
         [](Disk &disk) { disk.write("db-f", Disk::journal, "1", true); },
         "1"},
        {"made and never synced", {}, [](Disk &disk) { disk.write("db-f", Disk::journal, "1", false); }, std::nullopt},
        {"made as a database and synced, in a folder not synced",
         {},
         [](Disk &disk) { disk.write("db-f", Disk::database, "1", true); },
         std::nullopt},
        {"made as a database and synced, in a folder that a journal's sync synced after",
         {},
         [](Disk &disk) {
             disk.write("db-f", Disk::database, "1", true);
             disk.write("db-journal", Disk::journal, "j", true);
         },
         "1"},
        {"made and synced, in a folder that a removal synced after",
         {},
         [](Disk &disk) {
             disk.write("db-f", Disk::database, "1", true);
             disk.write("db-other", Disk::database, "o", true);
             disk.remove("db-other", true);
         },
         "1"},
        {"made, synced with its folder, and written again",
         {},
         [](Disk &disk) {
             disk.write("db-f", Disk::journal, "1", true);
             disk.write("db-f", Disk::journal, "23", false);
         },
         "1"},
        {"there, written over and grown", "old", [](Disk &disk) { disk.write("db-f", Disk::journal, "new!", false); },
         "old"},
        {"there, written in part and synced", "old",
         [](Disk &disk) { disk.write("db-f", Disk::database, "N", true, 1); }, "oNd"},
        {"there, and removed", "old", [](Disk &disk) { disk.remove("db-f", false); }, std::nullopt},
        // As a clean close puts a new copy in place of the one before.
        {"there, removed, and another renamed into its name, in a folder not synced", "old",
         [](Disk &disk) {
             disk.write("db-new", Disk::journal, "12", true);
             disk.removeUnsynced("db-f");
             disk.rename("db-new", "db-f");
         },
         std::nullopt},
        {"there and written, removed, and another renamed into its name, in a folder synced after", "old",
         [](Disk &disk) {
             disk.write("db-f", Disk::journal, "x", false);
             disk.write("db-new", Disk::journal, "12", true);
             disk.removeUnsynced("db-f");
             disk.rename("db-new", "db-f");
             disk.syncFolder();
         },
         "12"},
        {"there empty, and written", "", [](Disk &disk) { disk.write("db-f", Disk::journal, "1", false); }, ""},
    };
    const QTemporaryDir folder;
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        ASSERT_TRUE(QDir(folder.path()).mkdir(QString::number(index)));
        QFile database(folder.filePath(QString::number(index) + "/db"));
        ASSERT_TRUE(database.open(QIODevice::WriteOnly));
        if (QFile file(folder.filePath(QString::number(index) + "/db-f")); !cases[index].before.isNull())
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)
                        && file.write(cases[index].before) == cases[index].before.size());
    }
    const pid_t cut = fork();
    if (cut == 0) {
        installPowerCutDisk();
        for (std::size_t index = 0; index < std::size(cases); ++index) {
            Disk disk(folder.filePath(QString::number(index)));
            cases[index].write(disk);
        }
        cutPower();
    }
    int status = 0;
    ASSERT_EQ(waitpid(cut, &status, 0), cut);
    ASSERT_TRUE(WIFSIGNALED(status)) << "Failed at step " << WEXITSTATUS(status);
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(cases[index].name);
        QFile file(folder.filePath(QString::number(index) + "/db-f"));
        EXPECT_EQ(file.exists(), cases[index].after.has_value());
        if (cases[index].after && file.open(QIODevice::ReadOnly))
            EXPECT_EQ(file.readAll(), *cases[index].after);
    }
}

} // namespace
