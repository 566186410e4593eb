#include "printing/browser/headless_browser.h"

#include "core/localizations.h"
#include "printing/browser/browser_page.h"
#include "printing/browser/browser_process.h"

namespace {

// A script that never arrives holds up all that follows it, so a stalled page is not printed as far as it got. It is
// loaded once more, without the addresses that did not answer.
Task<QByteArray> print(std::shared_ptr<BrowserProcess> browser, Clock *clock, QString content, QUrl site)
{
    auto page = std::make_unique<BrowserPage>(browser->connection(), *clock, site);
    if (!co_await page->load(content)) {
        page = std::make_unique<BrowserPage>(browser->connection(), *clock, site, page->fetched());
        co_await page->load(content);
    }
    co_return co_await page->printToPdf();
}

} // namespace

HeadlessBrowser::~HeadlessBrowser()
{
    if (m_browser)
        m_browser->stop();
}

Task<Result<QByteArray>> HeadlessBrowser::render(QString browserExecPath, QString page, QUrl site)
{
    const auto browser = runningBrowser(browserExecPath);
    Timer watchdog(m_clock);
    watchdog.startOnce(timeout, [browser] { browser->connection().fail("The browser did not answer in time"); });
    try {
        co_return co_await print(browser, &m_clock, page, site);
    } catch (const std::exception &error) {
        browser->connection().fail(error.what());
        co_return std::unexpected(valueOfFormat("receipt_render_failed", {error.what()}));
    }
}

std::shared_ptr<BrowserProcess> HeadlessBrowser::runningBrowser(const QString &executable)
{
    if (m_browser && m_browser->executable() != executable)
        m_browser->connection().fail("Another browser was chosen");
    if (!m_browser || m_browser->connection().hasFailed())
        m_browser = {new BrowserProcess(executable), [](BrowserProcess *browser) { browser->deleteLater(); }};
    return m_browser;
}
