// dodorav-power-cut-till FOLDER SCRIPT CUT: a till that opens the site's file in the folder, readies its look-ups,
// writes the script and then loses its power, over the disk that throws away what was not synced. CUT is "after", for a
// cut once the till has been still for longer than a second after the write, or "write:N" or "tear:N", for one at the
// N-th write to the disk from the start of the script, which a tear leaves half written. A script that makes fewer
// writes is cut after it all the same, and says how many it made, and, when cut after them, which file each went to.
// "closed" is one that comes over a second after the till has written the script and closed the file, cleanly. It says
// first whether it uses the look-ups that were kept beside the file, once they are checked against the rows.

#include "storage/database.h"
#include "storage/database_controller.h"
#include "storage/database_directory.h"
#include "support/base/manual_clock.h"
#include "support/base/recorded_prompts.h"
#include "support/base/testing.h"
#include "support/storage/power_cut.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace {

std::atomic_int writes = 0;
int cutWrite = 0;
bool tears = false;

// SQLite's temporary files, such as a private store of look-ups, are removed from the folder as they are opened, and
// nobody reads them after a cut.
bool isTemporary(int file)
{
    struct stat status{};
    return fstat(file, &status) == 0 && status.st_nlink == 0;
}

// Which file each write went to, as one cut after them all tells.
void tellWritten(int file, int write)
{
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), error);
    std::printf("wrote: %d %s\n", write, path.filename().c_str());
}

ssize_t writeUntilTheCut(int file, const void *bytes, size_t size, off_t offset)
{
    if (isTemporary(file))
        return pwrite(file, bytes, size, offset);
    if (const int write = ++writes; write == cutWrite)
        cutPower({.file = file, .bytes = bytes, .size = size, .offset = offset}, tears);
    else if (cutWrite == 0)
        tellWritten(file, write);
    return pwrite(file, bytes, size, offset);
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    if (argc != 4) {
        std::fputs("Usage: dodorav-power-cut-till FOLDER SCRIPT after|closed|write:N|tear:N\n", stderr);
        return EXIT_FAILURE;
    }
    const QString cut = QString::fromLocal8Bit(argv[3]);
    const bool closes = cut == "closed";
    if (cut != "after" && !closes) {
        tears = cut.startsWith("tear:");
        cutWrite = cut.section(':', 1).toInt();
        if (cutWrite <= 0 || !(tears || cut.startsWith("write:"))) {
            std::fprintf(stderr, "Not a cut: %s\n", argv[3]);
            return EXIT_FAILURE;
        }
    }
    installPowerCutDisk();
    ManualClock clock;
    RecordedPrompts prompts;
    std::optional<DatabaseDirectory> directory(std::in_place, QString::fromLocal8Bit(argv[1]), prompts);
    std::optional<POSDatabaseController> opened(std::in_place, *directory, QUrl("https://shop.example.com"), clock);
    POSDatabaseController &controller = *opened;
    controller.prepareLookups();
    waitUntil([&] { return !controller.database().isPreparing(); }, "the look-ups");
    const bool usesKept = !resultOf(controller.database().read([](Connection &db) {
                               return db.value<QString>("SELECT file FROM pragma_database_list WHERE name = 'lookups'")
                                   .value_or(QString());
                           })).isEmpty();
    std::printf("kept: %d\n", usesKept ? 1 : 0);
    // A cut loses what the process has not handed on.
    std::fflush(stdout);

    sqlite3_vfs *system = sqlite3_vfs_find("unix");
    for (const char *name : {"pwrite", "pwrite64"})
        system->xSetSystemCall(system, name, reinterpret_cast<sqlite3_syscall_ptr>(writeUntilTheCut));
    const std::string script = argv[2];
    resultOf(controller.database().write([script](Connection &db) { db.executeScript(script); }));
    if (closes) {
        opened.reset();
        directory.reset();
    }
    // As the till stands idle for over a second, with whatever its clock and its timers would set off by then.
    clock.advance(2s);
    QEventLoop still;
    QTimer::singleShot(1100ms, &still, &QEventLoop::quit);
    still.exec();
    std::printf("writes: %d\n", writes.load());
    std::fflush(stdout);
    cutPower();
}
