#include "printing/browser/browser_page.h"

#include "core/files.h"
#include "core/logging.h"
#include "printing/templates/receipt_page.h"
#include "server/transport/http_message.h"

#include <QRegularExpression>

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
        // A pattern's special characters stand for themselves in a host, as the colons of an IPv6 address.
        QString host = site.host(QUrl::FullyEncoded).replace(QRegularExpression(R"(([\\:*+?(){}]))"), R"(\\\1)");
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
    // A frame runs the script only once its session has the page's events, which bring its questions too. The tab's
    // own document is kept from one receipt to the next, and has been loaded already.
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

// Resolves with why the page could not be left, as the connection or the navigation tells it.
Task<> navigateToBlank(DevToolsConnection &browser, QString session, Deferred<Result<>> left)
{
    try {
        const Json answer = co_await browser.call("Page.navigate", {{"url", "about:blank"}}, session);
        // A navigation that was answered but never committed leaves the page where it was.
        if (const auto refused = answer.value("errorText", QString()); !refused.isEmpty())
            left.resolve(std::unexpected(refused));
        else
            left.resolve({});
    } catch (const BrowserError &error) {
        left.resolve(std::unexpected(QString(error.what())));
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

BrowserPage::BrowserPage(DevToolsConnection &browser, Clock &clock, QUrl site, std::optional<QSet<QString>> reachable)
    : m_browser(browser), m_patience(clock), m_site(std::move(site)), m_reachable(std::move(reachable))
{
    connect(&browser, &DevToolsConnection::eventReceived, this, &BrowserPage::handleEvent);
    connect(&browser, &DevToolsConnection::failed, this, [this] { m_settled.resolve(false); });
}

BrowserPage::~BrowserPage()
{
    if (!m_target.isEmpty())
        m_browser.send("Target.closeTarget", {{"targetId", m_target}});
}

Task<bool> BrowserPage::load(QString content)
{
    if (m_target.isEmpty()) {
        co_await open();
    } else if (const Result<> left = co_await (m_left ? *std::exchange(m_left, {}) : leave()); !left) {
        // The page would still have the window of the receipt before, and its timers and workers: it is given up for
        // a tab of its own.
        logger.info("The last receipt's page could not be left, so a new tab is opened: " + left.error());
        m_browser.send("Target.closeTarget", {{"targetId", m_target}});
        co_await open();
    }
    // That of the receipt before would otherwise end this one's wait.
    m_patience.stop();
    m_settled = {};
    m_addressesOfRequest.clear();
    m_addressOfRequest.clear();
    m_fetched.clear();
    // The main frame has the id of its tab.
    co_await call("Page.setDocumentContent", {{"frameId", m_target}, {"html", withoutSockets(content)}});
    co_await call("Emulation.setVirtualTimePolicy",
                  {{"policy", "pauseIfNetworkFetchesPending"}, {"budget", scriptTime.count()}});
    // Where every open request is known to end, a slow machine gets the time it needs.
    if (!m_reachable)
        m_patience.startOnce(networkPatience, [this] { m_settled.resolve(false); });
    co_return co_await m_settled;
}

Task<QByteArray> BrowserPage::printToPdf()
{
    const Json answer = co_await call("Page.printToPDF", {{"paperWidth", 8.27},
                                                          {"paperHeight", 11.7},
                                                          {"marginTop", marginInches},
                                                          {"marginBottom", marginInches},
                                                          {"marginLeft", marginInches},
                                                          {"marginRight", marginInches},
                                                          {"printBackground", true},
                                                          {"preferCSSPageSize", false}});
    m_left = leave();
    co_return QByteArray::fromBase64(QByteArray::fromStdString(answer.at("data")));
}

// A document written anew keeps its window, and with it the timers, workers and handlers of the receipt before, which
// would read and change the next. A document navigated to has a window of its own. A printed receipt is left at once,
// so that the next need not wait for it.
Deferred<Result<>> BrowserPage::leave()
{
    const Deferred<Result<>> left;
    startTask(navigateToBlank(m_browser, m_page, left));
    return left;
}

Task<> BrowserPage::open()
{
    const Json target = co_await m_browser.call("Target.createTarget", {{"url", "about:blank"}});
    m_target = target.at("targetId").get<QString>();
    const Json page = co_await m_browser.call("Target.attachToTarget", {{"targetId", m_target}, {"flatten", true}});
    m_page = page.at("sessionId").get<QString>();
    m_sessions = {m_page};
    co_await applyRules(m_browser, m_page, "page", m_site);
}

Task<Json> BrowserPage::call(QString method, Json parameters)
{
    return m_browser.call(std::move(method), std::move(parameters), m_page);
}

void BrowserPage::handleEvent(const QString &session, const QString &method, const Json &parameters)
{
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
    } else if (session == m_page) {
        handlePageEvent(method);
    }
}

void BrowserPage::handlePageEvent(const QString &method)
{
    if (method == "Inspector.targetCrashed")
        m_browser.fail("The page crashed");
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
