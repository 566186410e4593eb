// Where the browser loads a page and prints it, and may then load the next, each in a tab of its own. The tab closes
// when this is destroyed.
#pragma once

#include "core/clock.h"
#include "core/result.h"
#include "printing/browser/devtools_connection.h"

#include <QHash>
#include <QSet>
#include <QUrl>

// A tab, and the session that commands it.
struct BrowserTab
{
    QString target;
    QString session;
};

// Its tasks throw BrowserError.
class BrowserPage : public QObject
{
public:
    // Of the network, the page may reach only the site, and so may the frames and workers it starts.
    BrowserPage(DevToolsConnection &browser, Clock &clock, QUrl site);
    ~BrowserPage() override;

    // True once the page has what it asked for and its scripts have had their time; false when that takes too long.
    // It replaces the page that was loaded before, in a tab of its own. With `reachable`, requests for any other
    // address fail at once.
    Task<bool> load(QString content, std::optional<QSet<QString>> reachable = {});

    // The addresses that have been fetched completely.
    const QSet<QString> &fetched() const { return m_fetched; }

    // Whether the browser has been sent the page's content, which may then have run.
    bool hasContent() const { return m_hasContent; }
    // Why the page's tab closed or crashed while it was loaded or printed, which leaves the browser as it was.
    const std::optional<QString> &ending() const { return m_ending; }

    Task<QByteArray> printToPdf();

private:
    Deferred<Result<BrowserTab>> readyNext();
    void adopt(BrowserTab tab);
    void end(const QString &reason);
    void close();
    Task<Json> call(QString method, Json parameters = Json::object());
    void handleEvent(const QString &session, const QString &method, const Json &parameters);
    void handlePageEvent(const QString &method, const Json &parameters);
    void answerRequest(const QString &session, const Json &request);

    DevToolsConnection &m_browser;
    Timer m_patience;
    QUrl m_site;
    std::optional<QSet<QString>> m_reachable;
    BrowserTab m_tab;
    // The page's and those of the frames and workers it has started, which keep to the same rules.
    QSet<QString> m_sessions;
    // A request that is redirected has several.
    QHash<QString, QSet<QString>> m_addressesOfRequest;
    QSet<QString> m_fetched;
    // By session and request, the address that each request in flight asked for, so that one that the blocked
    // addresses stopped before the interception saw it is logged as well.
    QHash<QString, QString> m_addressOfRequest;
    Deferred<bool> m_settled;
    bool m_hasContent = false;
    // Once the main frame holds the page's content, which it is to keep.
    bool m_written = false;
    std::optional<QString> m_ending;
    // Readied while a page is printed, for the next.
    std::optional<Deferred<Result<BrowserTab>>> m_next;
    // Gone with this, so that a tab readied for it is closed.
    std::shared_ptr<void> m_alive = std::make_shared<bool>();
};
