/*
 * Picks the first candidate that exists as a file and, where a product name is given, prints that
 * name when asked for its version. Candidates are tried one after the other, so their order is the
 * order of preference. A trial run ends with the process finishing, an error or the watchdog, and
 * all three resolve the one result that the coroutine waits for.
 */
#include "platform/desktop/desktop_browser_finder.h"

#include "core/logging.h"
#include "platform/process_tree.h"

#include <QFileInfo>
#include <QStandardPaths>

std::vector<BrowserCandidate> systemBrowserCandidates()
{
#ifdef Q_OS_WIN
    // There "--version" prints nothing and opens a window, so asking would turn a sound browser down.
    return {{.path = R"(C:\Program Files (x86)\Microsoft\Edge\Application\msedge.exe)"}};
#else
    // The first value is a command name until the loop below puts the full path in its place. A
    // command that is not found gets an empty path and is dropped.
    std::vector<BrowserCandidate> candidates{{"microsoft-edge", "Microsoft Edge"},
                                             {"chromium", "Chromium"},
                                             {"chromium-browser", "Chromium"},
                                             {"google-chrome", "Google Chrome"}};
    for (BrowserCandidate &candidate : candidates)
        candidate.path = QStandardPaths::findExecutable(candidate.path);
    std::erase_if(candidates, [](const BrowserCandidate &candidate) { return candidate.path.isEmpty(); });
    return candidates;
#endif
}

Task<std::optional<QString>> DesktopBrowserFinder::tryDetectChromeOrEdge()
{
    for (const BrowserCandidate &candidate : m_candidates) {
        if (!QFileInfo(candidate.path).isFile())
            continue;
        if (!candidate.productName || co_await namesItself(candidate.path, *candidate.productName))
            co_return auto(candidate.path);
    }
    co_return std::nullopt;
}

// The arguments are taken by value because the coroutine suspends, and a reference might outlive
// what it refers to.
Task<bool> DesktopBrowserFinder::namesItself(QString path, QString productName)
{
    const Logger logger = makeLogger("Printer Service");
    logger.info("Checking whether we can launch " + QFileInfo(path).fileName() + " at " + path);

    ProcessTree process;
    // Declared after the process and so destroyed before it, which cuts the connections: signals
    // raised while the process is torn down reach no handler.
    QObject listener;
    const Deferred<bool> hasRun;
    // Queued, since going on destroys the process.
    QObject::connect(
        &process, &QProcess::finished, &listener, [hasRun] { hasRun.resolve(true); }, Qt::QueuedConnection);
    QObject::connect(
        &process, &QProcess::errorOccurred, &listener, [hasRun] { hasRun.resolve(false); }, Qt::QueuedConnection);
    Timer watchdog(m_clock);
    watchdog.startOnce(timeout, [hasRun] { hasRun.resolve(false); });
    process.start(path, {"--version"});
    // With its input closed, a program that reads from it meets the end at once instead of waiting
    // for the watchdog.
    process.closeWriteChannel();

    if (!co_await hasRun) {
        logger.error("An exception occurred running " + path, process.errorString());
        co_return false;
    }
    if (process.exitCode() != 0)
        co_return false;
    const QString output = process.readAllStandardOutput();
    // The name has to come first: "google chrome" at the start matches "Google Chrome", but a
    // warning printed ahead of it turns the candidate down.
    const bool isExpected = output.startsWith(productName, Qt::CaseInsensitive);
    // The log names the product by its last word, "Edge" for "Microsoft Edge".
    if (!isExpected)
        logger.info("Unexpected output from " + productName.section(' ', -1) + ": " + output);
    co_return isExpected;
}
