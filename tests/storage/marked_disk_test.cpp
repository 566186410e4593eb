#include "storage/marked_disk.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>

namespace {

constexpr int block = 4096;

void write(sqlite3_file *file, char byte, int size, sqlite3_int64 offset)
{
    const QByteArray bytes(size, byte);
    ASSERT_EQ(file->pMethods->xWrite(file, bytes.constData(), size, offset), SQLITE_OK);
}

// A file of three blocks made through the disk, which opens it as SQLite opens a database, and written as the test
// says, while another program, which heeds no lock, may write to it too.
struct NotedFile : testing::Test
{
    NotedFile() { make(); }

    void make()
    {
        QFile::remove(path);
        QFile::remove(MarkedDisk::noteOf(path));
        throughTheDisk({}, [](sqlite3_file *file) { write(file, 'a', 3 * block, 0); });
        ASSERT_TRUE(MarkedDisk::isAsNoted(path));
    }

    // Synced and closed. Whether the file was then noted as it is.
    bool throughTheDisk(const std::function<void(NotedFile &)> &meanwhile,
                        const std::function<void(sqlite3_file *)> &write)
    {
        sqlite3_vfs *disk = sqlite3_vfs_find(MarkedDisk::name());
        const auto memory = std::make_unique<char[]>(std::size_t(disk->szOsFile));
        auto *file = reinterpret_cast<sqlite3_file *>(memory.get());
        const QByteArray name = QFile::encodeName(path);
        EXPECT_EQ(disk->xOpen(disk, name.constData(), file,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_DB, nullptr),
                  SQLITE_OK);
        if (meanwhile)
            meanwhile(*this);
        write(file);
        EXPECT_EQ(file->pMethods->xSync(file, SQLITE_SYNC_NORMAL), SQLITE_OK);
        file->pMethods->xClose(file);
        return MarkedDisk::isAsNoted(path);
    }

    void writeAnotherProgram(qint64 offset, qint64 size)
    {
        QFile other(path);
        ASSERT_TRUE(other.open(QIODevice::ReadWrite) && other.seek(offset));
        ASSERT_EQ(other.write(QByteArray(size, 'x')), size);
    }

    QTemporaryDir folder;
    const QString path = folder.filePath("kept");
};

// What a write leaves of a block that it covers only partly, and a block that it skips past the end, count as the
// file's own only as its own writes left them: part of the block as the file held it, and the skipped one as zeros.
TEST_F(NotedFile, NotesOnlyWhatItsOwnWritesLeft)
{
    const struct
    {
        const char *name;
        std::function<void(NotedFile &)> meanwhile;
        std::function<void(sqlite3_file *)> writes;
        bool isAsNoted;
    } cases[] = {
        {"part of a block", {}, [](sqlite3_file *file) { write(file, 'b', 1024, 0); }, true},
        {"past a block that it skips", {}, [](sqlite3_file *file) { write(file, 'b', block, 4 * block); }, true},
        {"part of a block that another program wrote to", [](NotedFile &test) { test.writeAnotherProgram(2048, 2048); },
         [](sqlite3_file *file) { write(file, 'b', 1024, 0); }, false},
        {"past a block that it skips, which another program wrote",
         [](NotedFile &test) { test.writeAnotherProgram(3 * block, block); },
         [](sqlite3_file *file) { write(file, 'b', block, 4 * block); }, false},
        {"a block that another program wrote to, grown and cut back",
         [](NotedFile &test) { test.writeAnotherProgram(2 * block + 100, 100); },
         [](sqlite3_file *file) {
             ASSERT_EQ(file->pMethods->xTruncate(file, 5 * block - 10), SQLITE_OK);
             ASSERT_EQ(file->pMethods->xTruncate(file, 2 * block + 300), SQLITE_OK);
         },
         false},
        {"grown and cut back",
         {},
         [](sqlite3_file *file) {
             ASSERT_EQ(file->pMethods->xTruncate(file, 5 * block - 10), SQLITE_OK);
             ASSERT_EQ(file->pMethods->xTruncate(file, 2 * block + 300), SQLITE_OK);
         },
         true},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(throughTheDisk(test.meanwhile, test.writes), test.isAsNoted);
        make();
    }
}

} // namespace
