// Renders pages in a Chromium-family browser, which is started ahead of the first, or else for it, and kept running
// for the next. Each page is loaded in a tab of its own, readied while the one before is printed.
#pragma once

#include "core/clock.h"
#include "core/result.h"

#include <QUrl>

#include <memory>

class BrowserPage;
class BrowserProcess;

class HeadlessBrowser
{
public:
    // A browser that takes longer over one page is killed.
    static constexpr auto timeout = 30s;

    explicit HeadlessBrowser(Clock &clock);
    ~HeadlessBrowser();

    // So that the first page of the site waits neither for the browser to start nor for a tab to print its first page:
    // a page laid out as a receipt is printed, to nobody, and the first page takes the tab readied after it.
    void start(const QString &browserExecPath, const QUrl &site);

    // Gives an A4 PDF document. Of the network, the page may load only what the site serves.
    Task<Result<QByteArray>> render(QString browserExecPath, QString page, QUrl site);

private:
    Task<> warmUp(QString executable, QUrl site);
    Task<Result<QByteArray>> renderNow(QString executable, QString content, QUrl site);
    std::shared_ptr<BrowserProcess> runningBrowser(const QString &executable, const QUrl &site);

    Clock &m_clock;
    // Resolved unless a tab is being warmed, which a page had better wait for than open a cold one.
    Deferred<bool> m_warming;
    std::shared_ptr<BrowserProcess> m_browser;
    // Where that browser, with a tab readied, is free for the next page of the same site.
    std::shared_ptr<BrowserPage> m_freePage;
    QUrl m_freePageSite;
    // Gone as this goes, so that a page that waited for the warming is not then given a browser.
    std::shared_ptr<void> m_alive = std::make_shared<bool>();
};
