#include "printing/browser/browser_page.h"

#include "core/files.h"
#include "core/logging.h"
#include "printing/templates/receipt_page.h"
#include "server/transport/http_message.h"

namespace {

// How long a customer is kept waiting for a logo or a script that a template fetches.
constexpr auto networkPatience = 3s;
// The page's own clock runs through this much as fast as it can, and stands still while a request is open.
constexpr auto scriptTime = 500ms;
constexpr double marginInches = 35.0 / 96;

const Logger logger = makeLogger("Headless Browser");

// A template is the shop server's HTML and runs scripts with the till's network, so besides the embedded stylesheet a
// page may load only data: addresses and what the site itself serves.
bool mayLoad(const QUrl &address, const QUrl &site)
{
    return address.scheme() == "data" || (!site.host().isEmpty() && isSameOrigin(address, site));
}

bool isRedirect(int status)
{
    return status >= 300 && status < 400;
}

// A socket is no request that the page's interception sees, and a receipt needs none.
constexpr auto socketPolicy = "connect-src http: https: data:";

// A peer connection reaches the servers its page names, over UDP or TCP, past both the interception and the policy, and
// a receipt needs none. So a page and each of its frames lose the means to make one before their own scripts run. A
// worker has none.
constexpr auto withoutPeerConnections =
    "for (const name of Object.getOwnPropertyNames(self)) if (/^(webkit)?RTC/.test(name)) delete self[name];";

// The policy goes before the page's own tags, so that it holds before the first script runs.
QString withoutSockets(const QString &content)
{
    return QString(R"(<meta http-equiv="Content-Security-Policy" content="%1">)").arg(socketPolicy) + content;
}

Json stylesheetAnswer(const Json &requestId)
{
    static const std::string body = readFile(":/assets/third_party/bootstrap.min.css").value().toBase64().toStdString();
    const auto header = [](const char *name, const char *value) { return Json{{"name", name}, {"value", value}}; };
    return {{"requestId", requestId},
            {"responseCode", 200},
            {"responseHeaders", {header("Content-Type", "text/css"), header("Access-Control-Allow-Origin", "*")}},
            {"body", body}};
}

// A prefetch is sent by the browser rather than the page, past the interception and the page's policy, but not past
// the addresses that it is told to block. Only the stylesheet and the site are let through, the first pattern that
// matches deciding; data: addresses match none of them.
Json blockedAddresses(const QUrl &site)
{
    const auto pattern = [](const QString &address, bool block) {
        return Json{{"urlPattern", address}, {"block", block}};
    };
    // A query or fragment that a pattern leaves out matches any, so the stylesheet's empty ones are spelled out:
    // otherwise the receipt's text could ride to the stylesheet's host in them.
    Json patterns = Json::array({pattern(QString(receiptStylesheetUrl) + "?#", false)});
    if (!site.host().isEmpty()) {
        // A pattern's special characters stand for themselves in a host, as the colons of an IPv6 address, once each
        // is escaped.
        QString host;
        for (const QChar character : site.host(QUrl::FullyEncoded)) {
            if (QStringView(uR"(\:*+?(){})").contains(character))
                host += '\\';
            host += character;
        }
        if (site.host().contains(':'))
            host = '[' + host + ']';
        // The port is named even where it is the scheme's own, so that the pattern holds to the one origin that the
        // interception lets through.
        const int port = site.port(site.scheme() == "https" ? 443 : 80);
        patterns.push_back(pattern(QString("%1://%2:%3/*").arg(site.scheme(), host).arg(port), false));
    }
    patterns.push_back(pattern("*://*:*/*", true));
    return {{"urlPatterns", patterns}};
}

// Every request is seen before it is sent, and a frame's document or a worker's script once more with its answer,
// which is given the page's policy. A server's own policy is kept beside it, and can only narrow it.
Json interception()
{
    Json patterns{{{"urlPattern", "*"}, {"requestStage", "Request"}}};
    for (const char *type : {"Document", "Other"})
        patterns.push_back({{"urlPattern", "*"}, {"requestStage", "Response"}, {"resourceType", type}});
    return {{"patterns", patterns}};
}

// A frame that the browser runs apart from the page, and a worker, get sessions of their own, by the kind of their
// target. Each waits until it has been given the page's rules, and so do those that it starts in turn. A dedicated
// worker's requests are its frame's, and are seen there.
Task<> applyRules(DevToolsConnection &browser, QString session, QString kind, QUrl site)
{
    co_await browser.call("Network.enable", Json::object(), session);
    co_await browser.call("Network.setBlockedURLs", blockedAddresses(site), session);
    // The policy's refusals reach the session as issues.
    co_await browser.call("Audits.enable", Json::object(), session);
    if (kind != "worker")
        co_await browser.call("Fetch.enable", interception(), session);
    // A frame runs the script only once its session has the page's events, which bring its questions too. A tab's own
    // blank document has been loaded as the tab opened, and the receipt is written into it.
    if (kind == "page" || kind == "iframe") {
        co_await browser.call("Page.enable", Json::object(), session);
        co_await browser.call("Page.addScriptToEvaluateOnNewDocument",
                              {{"source", withoutPeerConnections}, {"runImmediately", true}}, session);
    }
    co_await browser.call("Target.setAutoAttach",
                          {{"autoAttach", true}, {"waitForDebuggerOnStart", true}, {"flatten", true}}, session);
}

// One that could not be given them is left waiting, and loads nothing.
Task<> releaseWithRules(DevToolsConnection &browser, QString session, QString kind, QUrl site)
{
    try {
        co_await applyRules(browser, session, kind, site);
        co_await browser.call("Runtime.runIfWaitingForDebugger", Json::object(), session);
    } catch (const BrowserError &error) {
        logger.warning(QString("Held back a frame or worker of the receipt: ") + error.what());
    }
}

// A tab of its own, given the page's rules: nothing that another receipt left in its window, as its name, its history,
// its storage, its frames or its timers, is there. The receipt's page has an origin of its own besides, which shares
// nothing with another's.
Task<BrowserTab> openTab(DevToolsConnection &browser, QUrl site)
{
    BrowserTab tab;
    const Json target = co_await browser.call("Target.createTarget", {{"url", "about:blank"}});
    tab.target = target.at("targetId").get<QString>();
    try {
        const Json page = co_await browser.call("Target.attachToTarget", {{"targetId", tab.target}, {"flatten", true}});
        tab.session = page.at("sessionId").get<QString>();
        co_await applyRules(browser, tab.session, "page", site);
    } catch (const std::exception &) {
        browser.send("Target.closeTarget", {{"targetId", tab.target}});
        throw;
    }
    co_return tab;
}

// Resolves with why no tab could be readied, also where the browser's answer was not what it should be, so that the
// next page is not left waiting. A tab that its page no longer wants is closed at once.
Task<> readyTab(DevToolsConnection &browser, QUrl site, Deferred<Result<BrowserTab>> ready, std::weak_ptr<void> page)
{
    try {
        BrowserTab tab = co_await openTab(browser, site);
        if (page.expired())
            browser.send("Target.closeTarget", {{"targetId", tab.target}});
        ready.resolve(std::move(tab));
    } catch (const std::exception &error) {
        ready.resolve(std::unexpected(QString(error.what())));
    }
}

// The browser takes a policy from the headers of an answer that it is given whole, but not from headers changed on the
// way. The body comes decoded, so the headers that describe its encoding go.
Task<> answerWithSocketPolicy(DevToolsConnection &browser, QString session, Json response)
{
    const Json id = response.at("requestId");
    try {
        const Json body = co_await browser.call("Fetch.getResponseBody", {{"requestId", id}}, session);
        Json headers = Json::array();
        for (const Json &header : response.value("responseHeaders", Json::array())) {
            const auto name = header.value("name", QString());
            if (name.compare("Content-Encoding", Qt::CaseInsensitive) != 0
                && name.compare("Content-Length", Qt::CaseInsensitive) != 0)
                headers.push_back(header);
        }
        headers.push_back({{"name", "Content-Security-Policy"}, {"value", socketPolicy}});
        const auto text = body.value("body", std::string());
        co_await browser.call(
            "Fetch.fulfillRequest",
            {{"requestId", id},
             {"responseCode", response.at("responseStatusCode")},
             {"responseHeaders", headers},
             {"body",
              body.value("base64Encoded", false) ? text : QByteArray::fromStdString(text).toBase64().toStdString()}},
            session);
    } catch (const BrowserError &error) {
        logger.warning(QString("Refused a frame or worker of the receipt that could not be read: ") + error.what());
        browser.send("Fetch.failRequest", {{"requestId", id}, {"errorReason", "Failed"}}, session);
    }
}

// The browser tells of each address that a policy refused, the socket policy or the server's own, as an issue of the
// page's.
void logRefusal(const Json &issue)
{
    if (issue.value("code", QString()) != "ContentSecurityPolicyIssue")
        return;
    const Json details =
        issue.value("details", Json::object()).value("contentSecurityPolicyIssueDetails", Json::object());
    if (details.value("isReportOnly", false))
        return;
    const auto address = details.value("blockedURL", QString());
    logger.info(details.value("violatedDirective", QString()) == "connect-src"
                    ? "Refused the receipt's connection to " + address
                    : "Refused the receipt's request for " + address);
}

} // namespace

BrowserPage::BrowserPage(DevToolsConnection &browser, Clock &clock, QUrl site)
    : m_browser(browser), m_patience(clock), m_site(std::move(site))
{
    connect(&browser, &DevToolsConnection::eventReceived, this, &BrowserPage::handleEvent);
    connect(&browser, &DevToolsConnection::failed, this, [this] { m_settled.resolve(false); });
}

BrowserPage::~BrowserPage()
{
    close();
    // So does a tab readied for the next page; one still being readied is closed as it opens.
    if (m_next && m_next->isResolved())
        if (const Result<BrowserTab> next = m_next->await_resume())
            m_browser.send("Target.closeTarget", {{"targetId", next->target}});
}

Task<bool> BrowserPage::load(QString content, std::optional<QSet<QString>> reachable)
{
    m_hasContent = false;
    m_written = false;
    if (!m_next) {
        // The page before was not printed, and may still be loading.
        close();
        adopt(co_await openTab(m_browser, m_site));
    } else if (Result<BrowserTab> next = co_await *std::exchange(m_next, {}); next) {
        adopt(*std::move(next));
        // The browser that readied it may have ended since, and that is known before it is given the page.
        co_await m_browser.call("Target.getTargetInfo", {{"targetId", m_tab.target}});
    } else {
        logger.info("A new tab could not be readied in the background, so one is opened now: " + next.error());
        adopt(co_await openTab(m_browser, m_site));
    }
    m_reachable = std::move(reachable);
    // That of the receipt before would otherwise end this one's wait.
    m_patience.stop();
    m_settled = {};
    m_addressesOfRequest.clear();
    m_addressOfRequest.clear();
    m_fetched.clear();
    m_hasContent = true;
    // The main frame has the id of its tab.
    co_await call("Page.setDocumentContent", {{"frameId", m_tab.target}, {"html", withoutSockets(content)}});
    m_written = true;
    co_await call("Emulation.setVirtualTimePolicy",
                  {{"policy", "pauseIfNetworkFetchesPending"}, {"budget", scriptTime.count()}});
    // Where every open request is known to end, a slow machine gets the time it needs.
    if (!m_reachable)
        m_patience.startOnce(networkPatience, [this] { m_settled.resolve(false); });
    const bool settled = co_await m_settled;
    if (m_ending)
        throw BrowserError(*m_ending);
    co_return settled;
}

// The file goes to a printer, which needs none of the tags that a reader of it would, and each receipt would wait for
// them.
Task<QByteArray> BrowserPage::printToPdf()
{
    m_next = readyNext();
    const Json answer = co_await call("Page.printToPDF", {{"paperWidth", 8.27},
                                                          {"paperHeight", 11.7},
                                                          {"marginTop", marginInches},
                                                          {"marginBottom", marginInches},
                                                          {"marginLeft", marginInches},
                                                          {"marginRight", marginInches},
                                                          {"printBackground", true},
                                                          {"preferCSSPageSize", false},
                                                          {"generateTaggedPDF", false}});
    close();
    co_return QByteArray::fromBase64(QByteArray::fromStdString(answer.at("data")));
}

// A document written anew keeps its window, and a tab keeps its window's name and its history across a navigation;
// each would carry one receipt into the next. So each receipt has a tab of its own, as the first had, readied while the
// receipt before is being printed. The browser opens it in about the time that the printing takes, which a cashier who
// prints one sale after another would otherwise wait for. The receipt's own tab closes once it has printed. A browsing
// context of its own would cost a process of its own, slower to start than the receipt takes.
Deferred<Result<BrowserTab>> BrowserPage::readyNext()
{
    const Deferred<Result<BrowserTab>> ready;
    startTask(readyTab(m_browser, m_site, ready, m_alive));
    return ready;
}

void BrowserPage::adopt(BrowserTab tab)
{
    m_tab = std::move(tab);
    m_sessions = {m_tab.session};
    m_ending.reset();
}

// What waits for the page is told at once, rather than by the watchdog. Whoever is resumed may destroy this.
void BrowserPage::end(const QString &reason)
{
    if (m_ending)
        return;
    m_ending = reason;
    DevToolsConnection &browser = m_browser;
    const QString session = m_tab.session;
    const Deferred<bool> settled = m_settled;
    settled.resolve(false);
    browser.failPage(session, reason);
}

void BrowserPage::close()
{
    if (!m_tab.target.isEmpty())
        m_browser.send("Target.closeTarget", {{"targetId", std::exchange(m_tab, {}).target}});
    m_sessions.clear();
}

Task<Json> BrowserPage::call(QString method, Json parameters)
{
    return m_browser.call(std::move(method), std::move(parameters), m_tab.session);
}

void BrowserPage::handleEvent(const QString &session, const QString &method, const Json &parameters)
{
    // A page may close its own tab.
    if (session.isEmpty() && method == "Target.detachedFromTarget" && !m_tab.session.isEmpty()
        && parameters.value("sessionId", QString()) == m_tab.session)
        return end("The receipt's page closed itself");
    if (!m_sessions.contains(session))
        return;
    if (method == "Fetch.requestPaused") {
        answerRequest(session, parameters);
    } else if (method == "Page.javascriptDialogOpening") {
        // A page that asks to be kept would keep its receipt running in the next.
        m_browser.send("Page.handleJavaScriptDialog",
                       {{"accept", parameters.value("type", QString()) == "beforeunload"}}, session);
    } else if (method == "Audits.issueAdded") {
        logRefusal(parameters.value("issue", Json::object()));
    } else if (method == "Network.requestWillBeSent") {
        m_addressOfRequest[session + parameters.value("requestId", QString())] =
            parameters.value("request", Json::object()).value("url", QString());
    } else if (method == "Network.loadingFailed") {
        const QString address = m_addressOfRequest.take(session + parameters.value("requestId", QString()));
        if (parameters.value("blockedReason", QString()) == "inspector")
            logger.info("Refused the receipt's request for " + address);
    } else if (method == "Network.loadingFinished") {
        m_addressOfRequest.remove(session + parameters.value("requestId", QString()));
        m_fetched += m_addressesOfRequest.take(parameters.value("requestId", QString()));
    } else if (method == "Target.attachedToTarget") {
        const auto attached = parameters.value("sessionId", QString());
        m_sessions += attached;
        startTask(releaseWithRules(m_browser, attached,
                                   parameters.value("targetInfo", Json::object()).value("type", QString()), m_site));
    } else if (method == "Target.detachedFromTarget") {
        m_sessions.remove(parameters.value("sessionId", QString()));
    } else if (session == m_tab.session) {
        handlePageEvent(method, parameters);
    }
}

void BrowserPage::handlePageEvent(const QString &method, const Json &parameters)
{
    // A navigation that the interception does not see, as to a blank page, to a page the receipt's script made or
    // to a reload, replaces what was written with what would be printed instead.
    if (method == "Page.frameNavigated" && m_written
        && parameters.value("frame", Json::object()).value("id", QString()) == m_tab.target)
        end("The receipt's page went to another");
    else if (method == "Inspector.targetCrashed")
        end("The receipt's page crashed");
    else if (method == "Inspector.detached")
        end("The receipt's page closed itself");
    else if (method == "Emulation.virtualTimeBudgetExpired")
        m_settled.resolve(true);
}

void BrowserPage::answerRequest(const QString &session, const Json &request)
{
    const Json &id = request.at("requestId");
    const auto address = request.at("request").at("url").get<QString>();
    if (request.contains("responseErrorReason") || isRedirect(request.value("responseStatusCode", 0))) {
        // A redirect's next address is asked for in turn.
        m_browser.send("Fetch.continueRequest", {{"requestId", id}}, session);
    } else if (request.contains("responseStatusCode")) {
        startTask(answerWithSocketPolicy(m_browser, session, request));
    } else if (session == m_tab.session && request.value("frameId", QString()) == m_tab.target
               && request.value("resourceType", QString()) == "Document") {
        // The receipt's own frame stays on what it was given: a page that it went to would be printed instead, and be
        // given its text.
        logger.info("Refused the receipt's navigation to " + address);
        m_browser.send("Fetch.failRequest", {{"requestId", id}, {"errorReason", "Aborted"}}, session);
    } else if (address == receiptStylesheetUrl) {
        m_browser.send("Fetch.fulfillRequest", stylesheetAnswer(id), session);
    } else if (!mayLoad(QUrl(address), m_site)) {
        logger.info("Refused the receipt's request for " + address);
        m_browser.send("Fetch.failRequest", {{"requestId", id}, {"errorReason", "BlockedByClient"}}, session);
    } else if (m_reachable && !m_reachable->contains(address)) {
        m_browser.send("Fetch.failRequest", {{"requestId", id}, {"errorReason", "TimedOut"}}, session);
    } else {
        m_addressesOfRequest[request.value("networkId", QString())] += address;
        m_browser.send("Fetch.continueRequest", {{"requestId", id}}, session);
    }
}
