#include "core/files.h"
#include "core/localizations.h"
#include "platform/desktop/desktop_browser_finder.h"
#include "sandbox/server.h"
#include "support/base/testing.h"
#include "support/printing/shell_script.h"
#include "support/printing/test_printer.h"

#include <QCryptographicHash>

#include <zip.h>

namespace {

class BrowserSetup : public testing::Test
{
protected:
    BrowserSetup() { platform.printing.installedBrowser.reset(); }

    // Each entry holds its own name.
    void offerArchive(const QByteArrayList &names)
    {
        const QString path = platform.root.filePath("offered.zip");
        zip_t *archive = zip_open(path.toUtf8(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const QByteArray &name : names)
            zip_file_add(archive, name, zip_source_buffer(archive, name.data(), name.size(), 0), 0);
        zip_close(archive);
        offer(readFile(path).value());
    }

    void offer(const QByteArray &bytes)
    {
        server.answer("/browser.zip", {.body = bytes});
        platform.settings.browserDownloadUrl = server.site().resolved(QUrl("/browser.zip")).toString();
        platform.settings.browserDownloadSha256 = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    }

    ValidationError setUpBrowser()
    {
        printer.emplace(platform);
        return resultOf(printer->service.setupRequirements([this](double fraction) { progress = fraction; }));
    }

    void expectRefusal(const QString &reason)
    {
        EXPECT_THAT(setUpBrowser().value_or(""), ContainsText(reason));
        EXPECT_FALSE(printer->browserPath);
        EXPECT_TRUE(QDir(platform.directories.applicationSupport).isEmpty());
    }

    sandbox::Server server;
    FakePlatform platform;
    std::optional<TestPrinter> printer;
    double progress = 0;
};

} // namespace

TEST_F(BrowserSetup, TheFinderTakesTheFirstCandidateThatRunsAndNamesItself)
{
    const auto edge = [&](const QString &name, const QString &commands) {
        return BrowserCandidate{shellScript(platform.root.filePath(name), commands), "Microsoft Edge"};
    };
    DesktopBrowserFinder finder(platform.clock, {edge("hanging", "sleep 600"),
                                                 {platform.root.filePath("missing"), "Microsoft Edge"},
                                                 edge("failing", "echo Microsoft Edge; exit 1"),
                                                 edge("other", "echo Not Microsoft Edge"),
                                                 edge("good", "[ \"$*\" = --version ] && echo MICROSOFT edge 120")});
    auto finding = finder.tryDetectChromeOrEdge();
    platform.clock.advance(DesktopBrowserFinder::timeout);
    EXPECT_EQ(resultOf(std::move(finding)), platform.root.filePath("good"));

    EXPECT_TRUE(resultOf(DesktopBrowserFinder(platform.clock, systemBrowserCandidates()).tryDetectChromeOrEdge()));
}

TEST_F(BrowserSetup, ABrowserThatCannotTellItsVersionIsTakenWithoutBeingRun)
{
    const QString silent = shellScript(platform.root.filePath("silent"), "touch \"$0.ran\"");
    DesktopBrowserFinder finder(platform.clock, {{.path = platform.root.filePath("missing")}, {.path = silent}});
    EXPECT_EQ(resultOf(finder.tryDetectChromeOrEdge()), silent);
    EXPECT_FALSE(QFile::exists(silent + ".ran"));
}

TEST_F(BrowserSetup, AnInstalledBrowserIsReadyUntilItIsDeleted)
{
    offerArchive({"chrome"});
    const QString started = platform.root.filePath("started");
    platform.printing.installedBrowser = shellScript(platform.root.filePath("edge"), "echo \"$@\" >> " + started);
    EXPECT_EQ(setUpBrowser(), std::nullopt);
    EXPECT_TRUE(printer->service.isReady());
    EXPECT_TRUE(server.requests().empty());
    // For the receipts of the shift that is opening.
    waitUntil([&] { return readFile(started).value_or("").contains("--headless"); }, "the browser to start");

    QFile::remove(*platform.printing.installedBrowser);
    EXPECT_FALSE(printer->service.isReady());
}

TEST_F(BrowserSetup, ADownloadIsUnpackedInPlaceOfTheOneBefore)
{
    offerArchive({"old/chrome"});
    ASSERT_EQ(setUpBrowser(), std::nullopt);
    offerArchive({"build/", "build/chrome.dll", "build/chrome-headless-shell.exe"});
    ASSERT_EQ(setUpBrowser(), std::nullopt);

    const QDir support(platform.directories.applicationSupport);
    EXPECT_EQ(printer->browserPath, support.filePath("browser/build/chrome-headless-shell.exe"));
    EXPECT_TRUE(QFileInfo(*printer->browserPath).isExecutable());
    EXPECT_EQ(readFile(support.filePath("browser/build/chrome.dll")).value(), "build/chrome.dll");
    EXPECT_EQ(support.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"browser"});
    EXPECT_FALSE(support.exists("browser/old"));
    EXPECT_EQ(progress, 1);
}

TEST_F(BrowserSetup, TheCacheStandsInForTheSupportDirectory)
{
    offerArchive({"chrome"});
    platform.directories.applicationSupport = "/dev/null/support";
    ASSERT_EQ(setUpBrowser(), std::nullopt);
    EXPECT_EQ(printer->browserPath, platform.directories.cache + "/browser/chrome");

    platform.directories.cache = "/dev/null/cache";
    EXPECT_THAT(setUpBrowser()->split('\n'), testing::ElementsAre(ContainsText("support"), ContainsText("cache")));
}

TEST_F(BrowserSetup, AnUntrustedDownloadLeavesNothing)
{
    expectRefusal(valueOf("browser_download_not_configured"));

    offerArchive({"chrome"});
    platform.settings.browserDownloadSha256.clear();
    expectRefusal(valueOf("browser_download_not_configured"));
    platform.settings.browserDownloadSha256 = QString(64, 'a');
    expectRefusal("checksum");
    server.answer("/browser.zip", {.status = 404});
    expectRefusal("HTTP 404");

    for (const QByteArray name : {"../../escaped", "a\\..\\..\\..\\escaped", "/tmp/escaped", "C:escaped"}) {
        offerArchive({"chrome", name});
        expectRefusal("outside");
    }
    offerArchive({"readme.txt"});
    expectRefusal("no browser");
    offer("<html>");
    expectRefusal("not a ZIP");
}
