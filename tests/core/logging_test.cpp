/*
 * Checks where log records end up: in a bounded history in memory, in a file on disk, and in the
 * text a logger writes. The file tests look at the raw bytes through a second handle on the same
 * file. The last test takes text prepared for the screen and follows it through the logger to see
 * that its direction marks are gone.
 */
#include "core/localizations.h"
#include "core/log_file.h"
#include "core/log_history.h"
#include "core/logging.h"
#include "support/base/captured_log.h"
#include "support/base/testing.h"

#include <QTemporaryDir>

TEST(LogHistory, KeepsTheLast200Records)
{
    LogHistory history;
    // 250 records into room for 200 push out the first 50, so 51 becomes the oldest.
    for (int i = 1; i <= 250; ++i)
        history.append({.message = QString::number(i)});

    const auto records = history.records();
    ASSERT_EQ(records.size(), 200u);
    EXPECT_EQ(records.front().message, "51");
    EXPECT_EQ(records.back().message, "250");
}

TEST(LogFile, AppendsUpToTenMebibytesAndThenStartsAfresh)
{
    const QByteArray line = "2024-03-05 3:07 PM INFO Sale two\nlines\r\n";
    // Both sides of the limit: a file of exactly the maximum size is still appended to, and one
    // byte more makes it start afresh.
    for (const qint64 size : {LogFile::maxSize, LogFile::maxSize + 1}) {
        const QTemporaryDir directory;
        QFile file(directory.filePath("DodoRAV.log"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.resize(size));

        // The last field must not reach the file, and the line break inside the message stays as
        // it is.
        LogFile::create(directory.path())
            .value()
            ->append({LogLevel::Info, "two\nlines", "Sale", {QDate(2024, 3, 5), QTime(15, 7)}, "console only"});

        // At the limit the new line stands after the old contents. Above it, reading from the
        // start must give that line alone, which shows that the old contents are gone.
        file.seek(size == LogFile::maxSize ? size : 0);
        EXPECT_EQ(file.readAll(), line);
    }
}

TEST(LogFile, EveryRecordIsOnDiskBeforeTheNextOneComes)
{
    const QTemporaryDir directory;
    const auto log = LogFile::create(directory.path()).value();
    QFile file(directory.filePath("DodoRAV.log"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    for (const LogLevel level : {LogLevel::Fine, LogLevel::Info}) {
        log->append({level, "opened", "Shift", {QDate(2024, 3, 5), QTime(9, 0)}});
        // The log is still open here, so a record held back in a buffer would be missing. The
        // reading handle keeps its position and therefore sees just the newest record.
        EXPECT_EQ(file.readAll(), "2024-03-05 9:00 AM " + toString(level).toUtf8() + " Shift opened\r\n");
    }
}

TEST(LogFile, ReportsAFileThatCannotBeOpened)
{
    const QTemporaryDir directory;
    // The directory does not exist, and create() reports this rather than making it.
    EXPECT_FALSE(LogFile::create(directory.filePath("missing")));
}

TEST(Logger, WritesAnArabicTextWithoutTheMarksThatOrderItOnTheScreen)
{
    AppLocalizations::instance().setLanguage("ar");
    const QString shown = valueOfFormat("timeout_message_format", {"30"});
    const QString line = joinIsolated({"POS-1", "عميل نقدي"}, " - ");
    // The texts already carry their marks, so English can return before an assertion is able to
    // end the test.
    AppLocalizations::instance().setLanguage("en");
    ASSERT_TRUE(shown.contains(QChar(0x2068))) << "the screen's text is isolated";

    const CapturedLog log;
    makeLogger("Sync").error("Sync failed: " + shown, line);
    const QString written = log.text();
    EXPECT_TRUE(written.contains("30 ثانية")) << qPrintable(written);
    // The no-break space is kept; it is the invisible direction marks that are taken out.
    EXPECT_TRUE(written.contains("POS-1\u00A0- عميل نقدي")) << qPrintable(written);
    for (const char16_t mark : {0x200E, 0x200F, 0x2066, 0x2067, 0x2068, 0x2069})
        EXPECT_FALSE(written.contains(QChar(mark))) << int(mark);
}
