#include "printing/browser/headless_browser.h"

#include "core/localizations.h"
#include "core/logging.h"
#include "printing/browser/browser_page.h"
#include "printing/browser/browser_process.h"
#include "printing/templates/receipt_page.h"

namespace {

const Logger logger = makeLogger("Headless Browser");

// Laid out as a receipt is, in both scripts, so that a tab has what the first receipt needs from the fonts and the
// stylesheet before it comes.
constexpr auto warmingPage =
    R"(<h4 class="text-center">Receipt</h4><table class="table"><tr><td>إيصال<td>0123456789</table>)";

std::shared_ptr<BrowserPage> pageOf(BrowserProcess &browser, Clock &clock, const QUrl &site)
{
    return std::make_shared<BrowserPage>(browser.connection(), clock, site);
}

} // namespace

HeadlessBrowser::HeadlessBrowser(Clock &clock) : m_clock(clock)
{
    m_warming.resolve(true);
}

// A tab that is being warmed ends here with its browser, before anything that it uses goes.
HeadlessBrowser::~HeadlessBrowser()
{
    m_alive.reset();
    m_freePage.reset();
    if (m_browser)
        m_browser->connection().fail("The browser was closed");
}

void HeadlessBrowser::start(const QString &browserExecPath, const QUrl &site)
{
    runningBrowser(browserExecPath, site);
    if (m_warming.isResolved() && !(m_freePage && m_freePageSite == site))
        startTask(warmUp(browserExecPath, site));
}

Task<Result<QByteArray>> HeadlessBrowser::render(QString browserExecPath, QString page, QUrl site)
{
    const std::weak_ptr<void> owner = m_alive;
    co_await Deferred<bool>(m_warming);
    // The warming may have ended with this object.
    if (owner.expired())
        co_return std::unexpected(valueOfFormat("receipt_render_failed", {"The browser was closed"}));
    co_return co_await renderNow(std::move(browserExecPath), std::move(page), std::move(site));
}

Task<> HeadlessBrowser::warmUp(QString executable, QUrl site)
{
    const Deferred<bool> warmed = m_warming = {};
    const Result<QByteArray> pdf = co_await renderNow(executable, getFullHtml("Receipt", warmingPage), site);
    if (!pdf)
        logger.info("The receipts' browser could not be readied: " + pdf.error());
    // The browser may have been closed meanwhile, and taken this object with it.
    warmed.resolve(true);
}

// A script that never arrives holds up all that follows it, so a stalled page is not printed as far as it got. It is
// loaded once more without the addresses that did not answer; the next page may reach them again.
// A browser may end just before a page comes, before its connection has told so. The page is then given to a browser
// started anew, once, in the time that is left to it: one that ended after it had the page may have ended of it, and
// the page's scripts and requests have run. A browser that this class closed is not started anew.
Task<Result<QByteArray>> HeadlessBrowser::renderNow(QString browserExecPath, QString content, QUrl site)
{
    std::shared_ptr<BrowserProcess> browser;
    Timer watchdog(m_clock);
    watchdog.startOnce(timeout, [&browser] { browser->connection().fail("The browser did not answer in time"); });
    bool gaveContent = false;
    for (bool mayStartAnew = true;; mayStartAnew = false) {
        browser = runningBrowser(browserExecPath, site);
        const bool wasRunning = browser->connection().isOpen();
        auto page =
            m_freePage && m_freePageSite == site ? std::exchange(m_freePage, {}) : pageOf(*browser, m_clock, site);
        try {
            if (!co_await page->load(content)) {
                gaveContent = true;
                co_await page->load(content, page->fetched());
            }
            QByteArray pdf = co_await page->printToPdf();
            if (browser == m_browser && !m_freePage) {
                m_freePage = std::move(page);
                m_freePageSite = site;
            }
            co_return pdf;
        } catch (const std::exception &error) {
            // A page that closed or crashed leaves the browser as it was, for the next.
            if (page->ending())
                co_return std::unexpected(valueOfFormat("receipt_render_failed", {error.what()}));
            const bool hadEnded = browser->connection().hasEnded();
            browser->connection().fail(error.what());
            gaveContent = gaveContent || page->hasContent();
            if (!(mayStartAnew && wasRunning && hadEnded && !gaveContent))
                co_return std::unexpected(valueOfFormat("receipt_render_failed", {error.what()}));
            logger.info(QString("The receipts' browser had ended, so it is started anew: ") + error.what());
        }
    }
}

// The browser may reach the one site that it was started for.
std::shared_ptr<BrowserProcess> HeadlessBrowser::runningBrowser(const QString &executable, const QUrl &site)
{
    if (m_browser && m_browser->executable() != executable)
        m_browser->connection().fail("Another browser was chosen");
    if (m_browser && m_browser->site().host() != site.host())
        m_browser->connection().fail("Another site was chosen");
    if (!m_browser || m_browser->connection().hasFailed()) {
        m_freePage.reset();
        m_browser = {new BrowserProcess(executable, site), [](BrowserProcess *browser) { browser->deleteLater(); }};
    }
    return m_browser;
}
