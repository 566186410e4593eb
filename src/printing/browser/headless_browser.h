// Renders pages in a Chromium-family browser, which is started for the first and kept running for the next.
#pragma once

#include "core/clock.h"
#include "core/result.h"

#include <QUrl>

#include <memory>

class BrowserProcess;

class HeadlessBrowser
{
public:
    // A browser that takes longer over one page is killed.
    static constexpr auto timeout = 30s;

    explicit HeadlessBrowser(Clock &clock) : m_clock(clock) {}
    ~HeadlessBrowser();

    // Gives an A4 PDF document. Of the network, the page may load only what the site serves.
    Task<Result<QByteArray>> render(QString browserExecPath, QString page, QUrl site);

private:
    std::shared_ptr<BrowserProcess> runningBrowser(const QString &executable);

    Clock &m_clock;
    std::shared_ptr<BrowserProcess> m_browser;
};
