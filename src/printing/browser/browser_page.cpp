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

// A socket is no request that the page's interception sees, and a receipt needs none. The policy goes before the page's
// own tags, so that it holds before the first script runs.
QString withoutSockets(const QString &content)
{
    return R"(<meta http-equiv="Content-Security-Policy" content="connect-src http: https: data:">)" + content;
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
    if (m_target.isEmpty())
        co_await open();
    m_settled = {};
    m_addressesOfRequest.clear();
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
    co_return QByteArray::fromBase64(QByteArray::fromStdString(answer.at("data")));
}

Task<> BrowserPage::open()
{
    const Json target = co_await m_browser.call("Target.createTarget", {{"url", "about:blank"}});
    m_target = target.at("targetId").get<QString>();
    const Json page = co_await m_browser.call("Target.attachToTarget", {{"targetId", m_target}, {"flatten", true}});
    m_page = page.at("sessionId").get<QString>();
    for (const char *method : {"Page.enable", "Network.enable", "Fetch.enable"})
        co_await call(method);
}

Task<Json> BrowserPage::call(QString method, Json parameters)
{
    return m_browser.call(std::move(method), std::move(parameters), m_page);
}

void BrowserPage::handleEvent(const QString &page, const QString &method, const Json &parameters)
{
    if (page != m_page)
        return;
    if (method == "Fetch.requestPaused")
        answerRequest(parameters);
    else if (method == "Network.loadingFinished")
        m_fetched += m_addressesOfRequest.take(parameters.value("requestId", QString()));
    else if (method == "Page.javascriptDialogOpening")
        m_browser.send("Page.handleJavaScriptDialog", {{"accept", false}}, m_page);
    else if (method == "Inspector.targetCrashed")
        m_browser.fail("The page crashed");
    else if (method == "Emulation.virtualTimeBudgetExpired")
        m_settled.resolve(true);
}

void BrowserPage::answerRequest(const Json &request)
{
    const Json &id = request.at("requestId");
    const auto address = request.at("request").at("url").get<QString>();
    if (address == receiptStylesheetUrl) {
        m_browser.send("Fetch.fulfillRequest", stylesheetAnswer(id), m_page);
    } else if (!mayLoad(QUrl(address), m_site)) {
        logger.info("Refused the receipt's request for " + address);
        m_browser.send("Fetch.failRequest", {{"requestId", id}, {"errorReason", "BlockedByClient"}}, m_page);
    } else if (m_reachable && !m_reachable->contains(address)) {
        m_browser.send("Fetch.failRequest", {{"requestId", id}, {"errorReason", "TimedOut"}}, m_page);
    } else {
        m_addressesOfRequest[request.value("networkId", QString())] += address;
        m_browser.send("Fetch.continueRequest", {{"requestId", id}}, m_page);
    }
}
