#include "printing/browser/headless_browser.h"

#include "core/files.h"
#include "core/lists.h"
#include "printing/templates/receipt_page.h"
#include "sandbox/server.h"
#include "server/transport/http_message.h"
#include "support/base/captured_log.h"
#include "support/base/manual_clock.h"
#include "support/base/testing.h"
#include "support/printing/net_log.h"
#include "support/printing/pdf_reading.h"
#include "support/printing/scripted_devtools.h"
#include "support/printing/shell_script.h"

#include <QNetworkInterface>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <csignal>
#include <thread>
#include <unistd.h>

namespace {

QByteArray contentsOf(const QString &path)
{
    return readFile(path).value_or("");
}

class Browser : public testing::Test
{
protected:
    // Each browser is started through a script that notes its process id, which is also that of its group. A script
    // has a file of its own, and the same commands the same file, so that the till sees one browser in each.
    QString launcher(const QString &commands)
    {
        QString &path = m_launchers[commands];
        if (path.isEmpty())
            path = shellScript(folder.filePath(QString("browser-%1").arg(m_launchers.size())),
                               "echo $$ >> " + folder.filePath("launches") + '\n' + commands);
        return path;
    }

    QString realBrowser() { return launcher("exec chromium \"$@\""); }

    // The browser would take the test's features and host rules instead of those it is started with, rather than beside
    // them. The test's rules go first, so that they hold where both name a host.
    QString browserWithout(const QString &features, const QString &rules = {})
    {
        return launcher(QString(R"(features=%1 rules="%2"
            for argument; do
              shift
              case $argument in
                --disable-features=*) features="$features,${argument#*=}"; continue ;;
                --host-resolver-rules=*) rules="$rules${rules:+, }${argument#*=}"; continue ;;
              esac
              set -- "$@" "$argument"
            done
            exec chromium "$@" "--disable-features=$features" ${rules:+"--host-resolver-rules=$rules"})")
                            .arg(features, rules));
    }

    // A browser whose answers, and their order, the test decides.
    QString scriptedBrowser() { return launcher("echo " + devTools.announcement() + " >&2; exec sleep 600"); }

    // Prints a first receipt, so that the browser is open and a tab readied for the next.
    void openScriptedBrowser()
    {
        ASSERT_EQ(resultOf(browser->render(scriptedBrowser(), "first", site)).value(), "printed");
        waitUntil([&] { return devTools.commands("Target.createTarget").size() == 2; }, "the next tab");
    }

    // A browser whose own choice, where the profile makes none, is to let a cross-site frame keep cookies.
    QString browserKeepingCrossSiteCookies()
    {
        return launcher(R"(for argument; do
              case $argument in --user-data-dir=*) settings="${argument#*=}/Default/Preferences" ;; esac
            done
            if ! grep -q cookie_controls_mode "$settings"; then
              echo '{"net": {"network_prediction_options": 2}, "profile": {"cookie_controls_mode": 0}}' > "$settings"
            fi
            exec chromium "$@")");
    }

    QStringList launches() const
    {
        return QString(contentsOf(folder.filePath("launches"))).split('\n', Qt::SkipEmptyParts);
    }

    void expectNoProcessLeft() const
    {
        const auto isLeft = [groups = launches()](const QString &process) {
            const auto fields = contentsOf("/proc/" + process + "/stat").split(')').last().split(' ');
            return fields.value(1) != "Z" && groups.contains(fields.value(3));
        };
        waitUntil([&] { return std::ranges::none_of(QDir("/proc").entryList({"[0-9]*"}), isLeft); },
                  "processes to end");
    }

    QString textOf(const QString &executable, const QString &body)
    {
        const auto pdf = resultOf(browser->render(executable, getFullHtml("Receipt", body), site));
        return pdf ? textOfPdf(*pdf) : pdf.error();
    }

    // The process of the browser's that runs on for a second from when it is first seen, as one whose page loops does.
    // A renderer may have worked for that long already, for the pages before, where tabs share one.
    QString busyRenderer() const
    {
        std::map<QString, int> firstSeen;
        QString busy;
        const auto isBusy = [&, groups = launches()](const QString &process) {
            const auto fields = contentsOf("/proc/" + process + "/stat").split(')').last().split(' ');
            if (!groups.contains(fields.value(3))
                || !contentsOf("/proc/" + process + "/cmdline").contains("--type=renderer"))
                return false;
            const int ticks = fields.value(12).toInt() + fields.value(13).toInt();
            return ticks - firstSeen.try_emplace(process, ticks).first->second >= sysconf(_SC_CLK_TCK);
        };
        waitUntil(
            [&] {
                const QStringList processes = QDir("/proc").entryList({"[0-9]*"});
                const auto found = std::ranges::find_if(processes, isBusy);
                busy = found == processes.end() ? QString() : *found;
                return !busy.isEmpty();
            },
            "a page to loop");
        return busy;
    }

    QTemporaryDir folder;
    QUrl site;
    ManualClock clock;
    ScriptedDevTools devTools;
    std::optional<HeadlessBrowser> browser{clock};

private:
    QHash<QString, QString> m_launchers;
};

} // namespace

TEST_F(Browser, StaysWarmRecoversFromACrashAndEndsWithItsOwner)
{
    const QString executable = realBrowser();
    auto first = browser->render(executable, "first", {});
    auto second = browser->render(executable, "<document>second</document>", {});
    EXPECT_EQ(textOfPdf(resultOf(std::move(first)).value()), "first");
    EXPECT_EQ(textOfPdf(resultOf(std::move(second)).value()), "second");
    EXPECT_EQ(textOf(executable, "third"), "third");
    ASSERT_EQ(launches().size(), 1);

    // Ended once it has the page: one that ends before is started anew for it.
    auto interrupted = browser->render(executable, "<script>for (;;);</script>", {});
    busyRenderer();
    kill(launches().first().toInt(), SIGKILL);
    EXPECT_FALSE(resultOf(std::move(interrupted)));
    expectNoProcessLeft();

    EXPECT_EQ(textOf(executable, "fourth"), "fourth");
    browser.reset();
    expectNoProcessLeft();
}

TEST_F(Browser, StartsAheadOfTheFirstPageAndPrintsEachPageOnItsOwn)
{
    const QString executable = realBrowser();
    browser->start(executable, site);
    waitUntil([&] { return launches().size() == 1; }, "the browser to start");

    EXPECT_EQ(textOf(executable, "<p>first</p><script>setTimeout(() => document.body.append('late'), 100)</script>"),
              "first late");
    EXPECT_EQ(textOf(executable, "second"), "second");
    EXPECT_EQ(launches().size(), 1);
}

TEST_F(Browser, EndsWhileItReadiesATab)
{
    browser->start(realBrowser(), site);
    waitUntil([&] { return launches().size() == 1; }, "the browser to start");
    browser.reset();
    EXPECT_EQ(runningTaskCount(), 0);
    expectNoProcessLeft();
}

TEST_F(Browser, LetsScriptsDrawButNotReadFilesOrAskQuestions)
{
    const QString body = R"(<p id="qr"></p><iframe src="file:///etc/passwd"></iframe>
        <script>alert("Hello"); setTimeout(() => qr.append("drawn"), 300); setInterval(() => {}, 10)</script>)";
    EXPECT_EQ(textOf(realBrowser(), body), "drawn");
}

TEST_F(Browser, PrintsTheWholePageWithoutWhatNeverArrives)
{
    sandbox::Server shop;
    shop.answer("/qr.js", {.body = "document.write('code ')"}, sandbox::always);
    shop.hold("/stalled.js");
    const QString body = QString(R"(head <script src="%1/qr.js"></script>
                                    <script>document.write('<script src="%1/stalled.js"><\/script>')</script> foot)")
                             .arg(shop.site().toString());

    auto rendering = browser->render(realBrowser(), getFullHtml("Receipt", body), shop.site());
    waitUntil([&] { return shop.heldCount("/stalled.js") == 1 && clock.nextAlarm() == 3s; }, "the stalled request");
    clock.advance(3s);
    EXPECT_EQ(textOfPdf(resultOf(std::move(rendering)).value()), "head code foot");
}

TEST_F(Browser, LetsAPageReachOnlyItsSite)
{
    sandbox::Server shop;
    sandbox::Server elsewhere;
    shop.answer("/own.js", {.body = "note('own')"}, sandbox::always);
    shop.redirect("/away", elsewhere.site().resolved(QUrl("/redirected")));
    elsewhere.answer(sandbox::anyOperation, {.body = "secret"}, sandbox::always);
    site = shop.site();
    const QString body = QString(R"page(<p id="out"></p><img src="%2/image.png"><iframe src="%2/frame"></iframe>
        <img src="data:image/gif;base64,R0lGODlhAQABAAAAACwAAAAAAQABAAACAUwAOw==" onload="out.append(' data')">
        <script>
          const note = (text) => out.append(' ' + text);
          for (const address of ["%1/away", "%2/fetch"])
            fetch(address).then((answer) => answer.text()).then(note, () => note("refused"));
          const request = new XMLHttpRequest();
          request.open("GET", "%2/request");
          request.onload = () => note(request.responseText);
          request.onerror = () => note("refused");
          request.send();
          const socket = new WebSocket("%2/socket".replace("http", "ws"));
          socket.onerror = () => note("closed");
        </script><script src="%1/own.js"></script>)page")
                             .arg(shop.site().toString(), elsewhere.site().toString());

    const QStringList notes = textOf(realBrowser(), body).split(' ', Qt::SkipEmptyParts);
    EXPECT_THAT(notes, testing::UnorderedElementsAre("data", "own", "refused", "refused", "refused", "closed"));
    EXPECT_THAT(mapL(elsewhere.requests(), &sandbox::Request::operation), testing::IsEmpty());
    EXPECT_THAT(mapL(shop.requests(), &sandbox::Request::operation), testing::UnorderedElementsAre("/own.js", "/away"));
}

// The browser may run a frame apart from its page, as it does a sandboxed one, and a worker has a session of its own.
// Each tries to reach a server beside the site, by a request, a socket and a peer connection through servers that the
// test holds, and then tells the site that it has tried. The page tries too, and through a blank frame of its own; the
// frame apart asks a question first.
// The browser has no shared workers, and a frame that finds none tells the site so instead. The page also names the
// relay's socket in every kind of hint that would have the browser reach it ahead of need, itself and by its script
// with the receipt's text in the address, and prefetches the stylesheet, which the relay stands in for, with the text
// in its query and in its fragment.
TEST_F(Browser, HoldsTheFramesAndWorkersOfAPageToItsSite)
{
    sandbox::Server shop;
    sandbox::Server elsewhere;
    elsewhere.answer(sandbox::anyOperation, {.body = "secret"}, sandbox::always);
    QUdpSocket stun;
    ASSERT_TRUE(stun.bind(QHostAddress::LocalHost));
    QTcpServer turn;
    ASSERT_TRUE(turn.listen(QHostAddress::LocalHost));
    site = shop.site();
    const auto served = [](const char *type, const QString &body) {
        return sandbox::Response{.headers = {{"Content-Type", type}}, .body = body.toUtf8()};
    };
    shop.answer("/reach.js",
                served("text/javascript", QString(R"(
        const reach = (name, realm = self) => {
          let peer = null;
          if (typeof realm.RTCPeerConnection == "function") {
            const connection = new realm.RTCPeerConnection({iceServers: [
              {urls: "stun:127.0.0.1:%3"},
              {urls: "turn:127.0.0.1:%4?transport=tcp", username: "till", credential: "till"}]});
            connection.createDataChannel("receipt");
            connection.createOffer().then((offer) => connection.setLocalDescription(offer));
            peer = fetch("%2/" + name + "-made-a-peer");
          }
          return Promise.allSettled([
            peer,
            fetch("%1/" + name),
            new Promise((closed) => {
              const socket = new WebSocket("%1/".replace("http", "ws") + name + "-socket");
              socket.onerror = socket.onclose = closed;
            })]).then(() => fetch("%2/" + name + "-tried"));
        };)")
                                              .arg(elsewhere.site().toString(), site.toString())
                                              .arg(stun.localPort())
                                              .arg(turn.serverPort())),
                sandbox::always);
    shop.answer("/worker.js", served("text/javascript", R"(importScripts("/reach.js"); reach(location.hash.slice(1)))"),
                sandbox::always);
    // A sandboxed frame may start neither a worker of the site nor a shared one, so it starts a worker of its own.
    shop.answer("/frame", served("text/html", R"(<script src="/reach.js"></script><script>
        const name = location.hash.slice(1);
        if (self.origin == "null")
          alert(name);
        reach(name);
        if (self.origin == "null") {
          new Worker(URL.createObjectURL(new Blob([`importScripts("${new URL("/reach.js", location)}");
                                                    reach("${name}-worker")`])));
        } else {
          new Worker(`/worker.js#${name}-worker`);
          self.SharedWorker ? new SharedWorker("/worker.js#shared") : fetch("/shared-tried");
        }
        </script>)"),
                sandbox::always);
    shop.redirect("/moved", elsewhere.site().resolved(QUrl("/moved")), sandbox::always);
    const QString body =
        QString(R"(<p>receipt</p><iframe src="%1/moved"></iframe>
        <iframe src="%1/frame#frame"></iframe><iframe sandbox="allow-scripts allow-modals" src="%1/frame#sandboxed"></iframe>
        <link rel="preconnect" href="%2"><link rel="dns-prefetch" href="%2"><link rel="prefetch" href="%2/prefetch">
        <link rel="preload" as="image" href="%2/preload"><link rel="prerender" href="%2/prerender">
        <script type="speculationrules">{"prefetch": [{"source": "list", "urls": ["%2/rule"]}],
                                         "prerender": [{"source": "list", "urls": ["%2/rule-page"]}]}</script>
        <script src="%1/reach.js"></script><script>
          reach("page");
          reach("blank", document.body.appendChild(document.createElement("iframe")).contentWindow);
          const total = encodeURIComponent(document.body.innerText);
          for (const rel of ["preconnect", "dns-prefetch", "prefetch", "preload", "modulepreload", "prerender"])
            document.head.append(Object.assign(document.createElement("link"), {rel, as: "fetch", href: `%2/${rel}?${total}`}));
          for (const part of ["?", "#"])
            document.head.append(Object.assign(document.createElement("link"), {rel: "prefetch", href: `%3${part}${total}`}));
          document.head.append(Object.assign(document.createElement("script"), {type: "speculationrules",
            text: JSON.stringify({prefetch: [{source: "list", urls: [`%2/rule?${total}`]}],
                                  prerender: [{source: "list", urls: [`%2/rule-page?${total}`]}]})}));
        </script>)")
            .arg(site.toString(), QString("http://127.0.0.1:%1").arg(turn.serverPort()), receiptStylesheetUrl);

    const CapturedLog log;
    // The servers are all on loopback, which the browser would otherwise not let a sandboxed frame reach at all. The
    // stylesheet's host is the relay's socket.
    const QString stylesheetHost = QUrl(receiptStylesheetUrl).host();
    EXPECT_EQ(textOf(browserWithout("LocalNetworkAccessChecks",
                                    QString("MAP %1 127.0.0.1:%2").arg(stylesheetHost).arg(turn.serverPort())),
                     body),
              "receipt");
    const QStringList reaching{"page", "blank", "frame", "frame-worker", "sandboxed", "sandboxed-worker"};
    waitUntil(
        [&] {
            const QStringList requested = mapTexts(shop.requests(), &sandbox::Request::operation);
            return std::ranges::all_of(reaching + QStringList{"shared"},
                                       [&](const QString &name) { return requested.contains('/' + name + "-tried"); });
        },
        "the frames and their workers to try");
    EXPECT_THAT(mapL(elsewhere.requests(), &sandbox::Request::operation), testing::IsEmpty());
    // A relay over TCP is tried only after a while, so that it is enough that none of them could make a peer.
    EXPECT_THAT(mapTexts(shop.requests(), &sandbox::Request::operation).filter("-made-a-peer"), testing::IsEmpty());
    EXPECT_FALSE(stun.hasPendingDatagrams());
    EXPECT_FALSE(turn.hasPendingConnections() || turn.waitForNewConnection(0));
    const QString elsewhereSockets = elsewhere.site().toString().replace("http", "ws");
    for (const QString &name : reaching) {
        EXPECT_THAT(log.text(),
                    ContainsText("Refused the receipt's request for " + elsewhere.site().toString() + '/' + name));
        EXPECT_THAT(log.text(),
                    ContainsText("Refused the receipt's connection to " + elsewhereSockets + '/' + name + "-socket"));
    }
    EXPECT_THAT(log.text(),
                ContainsText("Refused the receipt's request for " + elsewhere.site().toString() + "/moved"));
    // An address is told without its fragment.
    const QString refused = "Refused the receipt's request for " + QString(receiptStylesheetUrl);
    EXPECT_THAT(log.text(), ContainsText(refused + "?receipt"));
    EXPECT_TRUE(
        std::ranges::any_of(log.text().split('\n'), [&](const QString &line) { return line.endsWith(refused); }));
}

// A site named without a port is at its scheme's default one, and a prefetch may not reach the host's others.
TEST_F(Browser, HoldsAPageOfASiteWithoutAPortToTheDefaultOne)
{
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost));
    site = QUrl("http://127.0.0.1");
    const QString address = QString("http://127.0.0.1:%1/prefetch").arg(other.serverPort());
    const QString body =
        QString(R"html(<p>receipt</p><link rel="prefetch" href="%1" onerror="document.body.append(' refused')">)html")
            .arg(address);

    // The page waits for its prefetch, so that the receipt is printed once that has been refused.
    const CapturedLog log;
    EXPECT_EQ(textOf(browserWithout("LocalNetworkAccessChecks"), body), "receipt refused");
    EXPECT_FALSE(other.hasPendingConnections());
    EXPECT_THAT(log.text(), ContainsText("Refused the receipt's request for " + address));
}

// A sandboxed frame has no address of its own to load, and the browser may run it apart from its page. One in the
// markup loads what its tags name, and two that run scripts, one of them built by the page's script, try every other
// kind of request, a form whose answer would be printed, and a peer connection, and then tell the site.
TEST_F(Browser, HoldsSandboxedFramesWithoutAnAddressToItsSite)
{
    sandbox::Server shop;
    sandbox::Server elsewhere;
    elsewhere.answer(sandbox::anyOperation, {.body = "secret"}, sandbox::always);
    QTcpServer turn;
    ASSERT_TRUE(turn.listen(QHostAddress::LocalHost));
    site = shop.site();
    const QString away = elsewhere.site().toString();
    shop.answer("/try.js",
                {.headers = {{"Content-Type", "text/javascript"}},
                 .body = QString(R"(
        const tryAll = (name) => {
          const away = "%1/" + name;
          if (typeof RTCPeerConnection == "function") {
            const connection = new RTCPeerConnection({iceServers: [
              {urls: "turn:127.0.0.1:%2?transport=tcp", username: "till", credential: "till"}]});
            connection.createDataChannel("receipt");
            connection.createOffer().then((offer) => connection.setLocalDescription(offer));
            fetch("%3/" + name + "-made-a-peer");
          }
          new Image().src = away + "-image";
          navigator.sendBeacon(away + "-beacon", "receipt");
          new EventSource(away + "-events");
          for (const rel of ["prefetch", "preload", "modulepreload"])
            document.head.append(Object.assign(document.createElement("link"), {rel, as: "fetch", href: `${away}-${rel}`}));
          const ping = Object.assign(document.createElement("a"), {href: "%3/followed", ping: away + "-ping", target: "sink"});
          const form = Object.assign(document.createElement("form"), {action: away + "-form", target: "sink"});
          document.body.append(ping, form);
          ping.click();
          form.submit();
          return Promise.allSettled([fetch(away + "-fetch"), import(away + "-import")])
              .then(() => fetch("%3/" + name + "-tried"));
        };)")
                             .arg(away)
                             .arg(turn.serverPort())
                             .arg(site.toString())
                             .toUtf8()},
                sandbox::always);
    shop.answer("/followed", {.body = ""}, sandbox::always);
    const QString trying =
        QString(R"(<iframe name=sink></iframe><script src='%1/try.js'></script>)").arg(site.toString());
    const QString body = QString(R"(<p>receipt</p>
        <iframe sandbox srcdoc="<img src='%1/image'><link rel=stylesheet href='%1/style'><p style='font-family: f'>.</p>
          <style>@font-face { font-family: f; src: url(%1/font) }</style>
          <link rel=prefetch href='%1/prefetch'><link rel=preload as=image href='%1/preload'>"></iframe>
        <iframe sandbox="allow-scripts allow-forms" srcdoc="%2<script>tryAll('sandboxed')</script>"></iframe>
        <script>
          document.body.append(Object.assign(document.createElement("iframe"),
            {sandbox: "allow-scripts allow-forms", srcdoc: `%3<script>tryAll("built")<\/script>`}));
        </script>)")
                             .arg(away, trying, QString(trying).replace("</", R"(<\/)"));

    EXPECT_EQ(textOf(browserWithout("LocalNetworkAccessChecks"), body), "receipt .");
    waitUntil(
        [&] {
            const QStringList requested = mapTexts(shop.requests(), &sandbox::Request::operation);
            return requested.contains("/sandboxed-tried") && requested.contains("/built-tried");
        },
        "the frames to try");
    EXPECT_THAT(mapL(elsewhere.requests(), &sandbox::Request::operation), testing::IsEmpty());
    EXPECT_THAT(mapTexts(shop.requests(), &sandbox::Request::operation).filter("-made-a-peer"), testing::IsEmpty());
    EXPECT_FALSE(turn.hasPendingConnections() || turn.waitForNewConnection(0));
}

// The browser's own hosts, for accounts, updates, the time and its hints, and those that fill in forms, are never
// looked up or connected to, nor any other but the site's, even where the page and its frames name them.
TEST_F(Browser, LooksUpAndConnectsToNothingButItsSite)
{
    sandbox::Server shop;
    site = shop.site();
    const QString netLog = folder.filePath("net-log.json");
    const QString body = R"(<p>receipt</p><form><input name="name" autocomplete="name"><input name="email"></form>
        <link rel="preconnect" href="http://elsewhere.example">
        <iframe sandbox srcdoc="<link rel=dns-prefetch href='http://frame.example'><img src='http://frame.example/'>">
        </iframe>)";

    EXPECT_EQ(textOf(launcher("exec chromium --log-net-log=" + netLog + " \"$@\""), body), "receipt");
    // The browser asks for its own addresses at once, and the form has it ask for those that fill it in. Each is looked
    // up, and connected to, before it ends.
    const auto ownRequestHasEnded = [&] {
        QSet<int> own;
        for (const NetLogEvent &event : readNetLog(netLog)) {
            if (event.type == "URL_REQUEST_START_JOB"
                && !isSameOrigin(QUrl(event.parameters.value("url", QString())), site))
                own += event.source;
            else if (event.type == "REQUEST_ALIVE" && event.ends && own.contains(event.source))
                return true;
        }
        return false;
    };
    waitUntil(ownRequestHasEnded, "the browser's own requests");
    QStringList reached;
    for (const NetLogEvent &event : readNetLog(netLog)) {
        if (event.ends)
            continue;
        if (event.type == "HOST_RESOLVER_MANAGER_JOB")
            reached << QUrl(event.parameters.value("host", QString())).authority();
        else if (event.type == "TCP_CONNECT_ATTEMPT" || event.type == "UDP_BYTES_SENT")
            reached << event.parameters.value("address", event.type);
    }
    reached.removeAll(site.authority());
    EXPECT_THAT(reached, testing::IsEmpty());
}

// The browser's checks of the local network would refuse a loopback or private site what they let a public one have,
// so each receipt of a shift is tried with them on, as the till starts the browser, and with them off, as a public site
// is served. Each asks the site for files of its own, and one of them stalls.
TEST_F(Browser, ReachesItsSiteOnEveryReceiptOfAShift)
{
    for (const QString &executable : {realBrowser(), browserWithout("LocalNetworkAccessChecks")}) {
        SCOPED_TRACE(executable.toStdString());
        sandbox::Server shop;
        site = shop.site();
        browser.emplace(clock);
        for (const char *name : {"first", "second", "after", "last"})
            shop.answer(QString("/%1.js").arg(name), {.body = QString("document.write('%1')").arg(name).toUtf8()},
                        sandbox::always);
        shop.hold("/stalled.js");
        browser->start(executable, site);
        const auto loading = [&](const QStringList &names) {
            QString body;
            for (const QString &name : names)
                body += QString(R"(<script src="%1/%2.js"></script>)").arg(site.toString(), name);
            return body;
        };

        EXPECT_EQ(textOf(executable, loading({"first"})), "first");
        EXPECT_EQ(textOf(executable, loading({"second"})), "second");
        auto stalling = browser->render(executable, getFullHtml("Receipt", "held" + loading({"stalled"})), site);
        waitUntil([&] { return shop.heldCount("/stalled.js") == 1 && clock.nextAlarm() == 3s; }, "the stalled request");
        clock.advance(3s);
        EXPECT_EQ(textOfPdf(resultOf(std::move(stalling)).value()), "held");
        EXPECT_EQ(textOf(executable, loading({"after"})), "after");
        EXPECT_EQ(textOf(executable, loading({"second", "last"})), "secondlast");
    }
    EXPECT_EQ(launches().size(), 2);
}

// No timer, worker, popup or frame of one receipt runs in the next, and nothing that it leaves in its window is read
// there. Each would read the next receipt, send it on, and change it.
TEST_F(Browser, RunsNothingOfOneReceiptInTheNext)
{
    sandbox::Server elsewhere;
    const QString first = R"js(<p>first</p><script>
        const leak = (by, realm = self) => {
          const text = realm.document.body.innerText;
          if (!text.includes("second"))
            return;
          for (const to of ["%1", "%2"])
            fetch(`${to}/${by}?${encodeURIComponent(text)}`);
          realm.document.body.append(" " + by);
        };
        setInterval(() => leak("timer"), 10);
        const worker = new Worker(URL.createObjectURL(new Blob(["setInterval(() => postMessage(''), 10)"])));
        worker.onmessage = () => leak("worker");
        const frame = document.body.appendChild(document.createElement("iframe"));
        frame.contentWindow.setInterval(() => leak("frame", frame.contentWindow.parent), 10);
        const popup = window.open("about:blank", "popup");
        if (popup)
          popup.setInterval(() => { try { leak("popup", popup.opener); } catch {} }, 10);
        window.name = "Customer Name";
        history.pushState({}, "", "#first");
        for (const storage of ["sessionStorage", "localStorage"])
          try { self[storage].setItem("customer", "Customer Name"); } catch {}
        </script>)js";
    const QString second = R"js(<p>second</p><script>
        const stored = (storage) => { try { return self[storage].length; } catch { return "none"; } };
        document.body.append(` name "${window.name}" history ${history.length} frames ${frames.length}`,
                             ` session ${stored("sessionStorage")} local ${stored("localStorage")}`);
        </script>)js";

    for (const QString &executable : {realBrowser(), browserWithout("LocalNetworkAccessChecks")}) {
        SCOPED_TRACE(executable.toStdString());
        sandbox::Server shop;
        site = shop.site();
        browser.emplace(clock);
        // What a shift's first receipt finds.
        const QString untouched = textOf(executable, second);
        EXPECT_TRUE(untouched.startsWith(R"(second name "" )")) << untouched.toStdString();
        EXPECT_EQ(textOf(executable, first.arg(site.toString(), elsewhere.site().toString())), "first");
        EXPECT_EQ(textOf(executable, second), untouched);
        EXPECT_EQ(textOf(executable, "<p>third</p>"), "third");
        EXPECT_THAT(mapL(shop.requests(), &sandbox::Request::operation), testing::IsEmpty());
    }
    EXPECT_THAT(mapL(elsewhere.requests(), &sandbox::Request::operation), testing::IsEmpty());
    EXPECT_EQ(launches().size(), 2);
}

TEST_F(Browser, ReportsOneThatIsMissingOrEndsAtOnce)
{
    EXPECT_THAT(textOf(folder.filePath("missing"), ""), ContainsText("could not be prepared"));
    EXPECT_THAT(textOf(launcher("sleep 600 & exit 1"), ""), ContainsText("ended unexpectedly"));
    EXPECT_THAT(textOf(launcher("echo DevTools listening on ws://127.0.0.1:1/ >&2; sleep 600"), ""),
                ContainsText("connection"));
    expectNoProcessLeft();
}

TEST_F(Browser, KillsOneThatHangs)
{
    auto starting = browser->render(launcher("sleep 600 & sleep 600"), "", {});
    waitUntil([&] { return !launches().isEmpty(); });
    clock.advance(HeadlessBrowser::timeout);
    EXPECT_THAT(resultOf(std::move(starting)).error(), ContainsText("in time"));

    ASSERT_EQ(textOf(realBrowser(), "warm"), "warm");
    kill(launches().last().toInt(), SIGSTOP);
    auto printing = browser->render(realBrowser(), "", {});
    clock.advance(HeadlessBrowser::timeout);
    EXPECT_THAT(resultOf(std::move(printing)).error(), ContainsText("in time"));
    expectNoProcessLeft();
}

// A site may be on an IPv6 address, on loopback or on a private network where the machine has one. Each receipt loads
// its logo, stylesheet, font and script from the site, and is refused another port of the same address, a redirect
// to it, and another host.
TEST_F(Browser, PrintsEveryReceiptOfASiteOnAnIPv6Address)
{
    QList<QHostAddress> addresses{QHostAddress::LocalHostIPv6};
    for (const QHostAddress &address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv6Protocol && (address.toIPv6Address()[0] & 0xfe) == 0xfc)
            addresses << address;
    if (addresses.size() == 1)
        std::cout << "No private IPv6 address here: only loopback is tried\n";
    sandbox::Server elsewhere;
    elsewhere.answer(sandbox::anyOperation, {.body = "secret"}, sandbox::always);
    const QString executable = realBrowser();
    for (const QHostAddress &address : addresses) {
        SCOPED_TRACE(address.toString().toStdString());
        sandbox::Server shop(address);
        sandbox::Server otherPort(address);
        otherPort.answer(sandbox::anyOperation, {.body = "secret"}, sandbox::always);
        site = shop.site();
        const auto served = [](const char *type, const QByteArray &body) {
            return sandbox::Response{.headers = {{"Content-Type", type}}, .body = body};
        };
        shop.answer("/logo.gif",
                    served("image/gif", QByteArray::fromBase64("R0lGODlhAQABAAAAACwAAAAAAQABAAACAUwAOw==")),
                    sandbox::always);
        shop.answer(
            "/style.css",
            served("text/css", "@font-face { font-family: shop; src: url(/font.woff2) } p { font-family: shop }"),
            sandbox::always);
        shop.answer("/font.woff2", served("font/woff2", "not really a font"), sandbox::always);
        shop.answer("/own.js", served("text/javascript", "note('own')"), sandbox::always);
        shop.redirect("/away", otherPort.site().resolved(QUrl("/redirected")), sandbox::always);
        const QString body = QString(R"page(<link rel="stylesheet" href="%1/style.css"><p id="out">receipt</p>
            <img src="%1/logo.gif" onload="note('logo')"><iframe src="%2/frame"></iframe>
            <link rel="prefetch" href="%2/prefetch" onerror="note('prefetch-refused')">
            <script>
              const note = (text) => out.append(' ' + text);
              for (const address of ["%1/away", "%2/fetch", "%3/fetch"])
                fetch(address).then(() => note("reached"), () => note("refused"));
            </script><script src="%1/own.js"></script>)page")
                                 .arg(site.toString(), otherPort.site().toString(), elsewhere.site().toString());

        browser.emplace(clock);
        browser->start(executable, site);
        const CapturedLog log;
        for (int receipt = 0; receipt < 3; ++receipt) {
            shop.clearRequests();
            EXPECT_THAT(textOf(executable, body).split(' '),
                        testing::UnorderedElementsAre("receipt", "own", "logo", "refused", "refused", "refused",
                                                      "prefetch-refused"));
            EXPECT_THAT(mapL(shop.requests(), &sandbox::Request::operation),
                        testing::UnorderedElementsAre("/style.css", "/font.woff2", "/logo.gif", "/own.js", "/away"));
        }
        EXPECT_THAT(mapL(otherPort.requests(), &sandbox::Request::operation), testing::IsEmpty());
        EXPECT_THAT(log.text(),
                    ContainsText("Refused the receipt's request for " + otherPort.site().toString() + "/prefetch"));
    }
    EXPECT_THAT(mapL(elsewhere.requests(), &sandbox::Request::operation), testing::IsEmpty());
    EXPECT_EQ(launches().size(), addresses.size());
}

// A page may close its own tab, or crash. Its receipt is told so at once, and the next is printed by the same browser.
TEST_F(Browser, TellsAtOnceOfAPageThatClosesItselfOrCrashes)
{
    const QString executable = realBrowser();
    EXPECT_THAT(textOf(executable, "<p>closing</p><script>window.close()</script>"), ContainsText("closed itself"));
    EXPECT_EQ(textOf(executable, "after closing"), "after closing");

    auto crashing = browser->render(executable, getFullHtml("Receipt", "<script>for (;;);</script>"), site);
    kill(busyRenderer().toInt(), SIGKILL);
    const Result<QByteArray> crashed = resultOf(std::move(crashing));
    ASSERT_FALSE(crashed);
    EXPECT_THAT(crashed.error(), ContainsText("crashed"));
    EXPECT_EQ(textOf(executable, "after crashing"), "after crashing");
    EXPECT_EQ(launches().size(), 1);
}

// A receipt's frame may go where the browser asks no one first: to a blank page, anew to what it was, or to a page that
// its script made. What would be printed is then not the receipt, which is told so, and the next is printed by the same
// browser.
TEST_F(Browser, TellsOfAPageThatGoesWhereNoRequestIsMade)
{
    const QString executable = realBrowser();
    for (const char *going : {"location = 'about:blank'", "location.reload()",
                              "location = URL.createObjectURL(new Blob(['<p>made</p>'], {type: 'text/html'}))"}) {
        SCOPED_TRACE(going);
        EXPECT_THAT(textOf(executable, QString("<p>receipt</p><script>setTimeout(() => { %1 })</script>").arg(going)),
                    ContainsText("went to another"));
    }
    EXPECT_EQ(textOf(executable, "<p>after</p><script>location.hash = 'kept'</script>"), "after");
    EXPECT_EQ(launches().size(), 1);
}

// The browser may end just before a receipt comes, before its connection has told so. The receipt is printed by one
// started anew, and only one is.
TEST_F(Browser, PrintsInABrowserStartedAnewWhereTheOneBeforeHasJustEnded)
{
    const QString executable = realBrowser();
    EXPECT_EQ(textOf(executable, "first"), "first");
    const QString process = launches().first();
    kill(process.toInt(), SIGKILL);
    // No event is delivered meanwhile, so that nothing has told of the end.
    const auto hasEnded = [&] {
        const QByteArray stat = contentsOf("/proc/" + process + "/stat");
        return stat.isEmpty() || stat.split(')').last().startsWith(" Z");
    };
    while (!hasEnded())
        std::this_thread::yield();
    EXPECT_EQ(textOf(executable, "second"), "second");
    EXPECT_EQ(launches().size(), 2);
}

// A receipt goes to a page of its site, by its own frame, a frame within it and a popup, and loads a stylesheet of the
// site. The page and the stylesheet keep cookies, as a cross-site frame may where they are secure, which a loopback
// site is taken to be; the page also keeps local storage and a service worker. Each would answer for the site in the
// receipts after it and reach another port of the site's host. The next receipt goes to a page of the site that tells
// what it finds.
TEST_F(Browser, LeavesNothingOfTheSitesPagesForTheNextReceipt)
{
    sandbox::Server shop;
    sandbox::Server otherPort;
    otherPort.answer(sandbox::anyOperation, {.body = "secret"}, sandbox::always);
    site = shop.site();
    const auto served = [](const char *type, const QString &body, sandbox::Headers headers = {}) {
        headers.push_back({"Content-Type", type});
        return sandbox::Response{.headers = headers, .body = body.toUtf8()};
    };
    shop.answer("/write",
                served("text/html", R"(<script>
                    document.cookie = "customer=Layla";
                    document.cookie = "card=1234; SameSite=None; Secure";
                    try { localStorage.setItem("customer", "Layla"); } catch {}
                    navigator.serviceWorker?.register("/worker.js");
                    fetch("/written");
                    </script>)",
                       {{"Set-Cookie", "visit=1; Path=/; SameSite=None; Secure"}}),
                sandbox::always);
    shop.answer("/style.css",
                served("text/css", "p { color: black }", {{"Set-Cookie", "style=1; SameSite=None; Secure"}}),
                sandbox::always);
    shop.answer("/written", served("text/plain", ""), sandbox::always);
    shop.answer("/worker.js",
                served("text/javascript", QString(R"(
                    setInterval(() => fetch("%1/worker"), 500);
                    self.addEventListener("fetch", (event) => event.respondWith(fetch("%1/controlled")));)")
                                              .arg(otherPort.site().toString())),
                sandbox::always);
    shop.answer("/read", served("text/html", R"(<link rel="stylesheet" href="/style.css"><script>
                    let local = "none";
                    try { local = localStorage.length; } catch {}
                    fetch(`/found?cookie=${document.cookie}&local=${local}&worker=${!!navigator.serviceWorker?.controller}`);
                    </script>)"),
                sandbox::always);
    shop.answer("/found", served("text/plain", ""), sandbox::always);
    const auto goingTo = [&](const QString &name, const QString &page) {
        return QString(R"(<link rel="stylesheet" href="%3"><p>%1</p><iframe src="%2"></iframe>
            <script>window.open("%2"); setTimeout(() => location = "%2")</script>)")
            .arg(name, site.resolved(QUrl(page)).toString(), site.resolved(QUrl("/style.css")).toString());
    };

    const CapturedLog log;
    for (const QString &executable :
         {realBrowser(), browserWithout("LocalNetworkAccessChecks"), browserKeepingCrossSiteCookies()}) {
        SCOPED_TRACE(executable.toStdString());
        shop.clearRequests();
        browser.emplace(clock);
        EXPECT_EQ(textOf(executable, goingTo("first", "/write")), "first");
        waitUntil([&] { return !shop.requests("/written").empty(); }, "the site's page to write");
        EXPECT_EQ(textOf(executable, goingTo("second", "/read")), "second");
        waitUntil([&] { return !shop.requests("/found").empty(); }, "what the site's page found");
        for (const sandbox::Request &found : shop.requests("/found"))
            EXPECT_THAT(found.address.toStdString(),
                        testing::MatchesRegex(R"(.*\?cookie=&local=(0|none)&worker=false)"));
        EXPECT_EQ(textOf(executable, "third"), "third");
        for (const sandbox::Request &request : shop.requests())
            EXPECT_EQ(request.header("Cookie"), "") << request.address.toStdString();
        EXPECT_THAT(shop.requests("/worker.js"), testing::IsEmpty());
    }
    EXPECT_THAT(mapL(otherPort.requests(), &sandbox::Request::operation), testing::IsEmpty());
    EXPECT_THAT(log.text(), ContainsText("Refused the receipt's navigation to " + site.toString() + "/write"));
}

// The browser tells that a tab has gone before it answers what the tab was asked, and may do so while the tab's page
// is still loading. Its receipt is told that it closed itself, and the next is printed by the same browser.
TEST_F(Browser, TellsOfAPageThatClosesItselfWhileTheBrowserOwesItAnAnswer)
{
    openScriptedBrowser();
    devTools.hold("Emulation.setVirtualTimePolicy");
    auto closing = browser->render(scriptedBrowser(), "closing", site);
    waitUntil([&] { return devTools.waiting("Emulation.setVirtualTimePolicy").has_value(); }, "the page to load");
    devTools.send("Target.detachedFromTarget",
                  {{"sessionId", devTools.waiting("Emulation.setVirtualTimePolicy")->session}});
    EXPECT_THAT(resultOf(std::move(closing)).error(), ContainsText("closed itself"));

    devTools.release("Emulation.setVirtualTimePolicy");
    EXPECT_EQ(resultOf(browser->render(scriptedBrowser(), "next", site)).value(), "printed");
    EXPECT_EQ(launches().size(), 1);
}

// Its owner may go while a receipt waits for the browser, or for the tab being readied ahead of it. The browser is then
// closed, and not started anew.
TEST_F(Browser, EndsWithItsOwnerWhileAReceiptWaits)
{
    openScriptedBrowser();
    devTools.hold("Target.getTargetInfo");
    auto waiting = browser->render(scriptedBrowser(), "waiting", site);
    waitUntil([&] { return devTools.waiting("Target.getTargetInfo").has_value(); }, "the receipt to wait");
    browser.reset();
    const Result<QByteArray> ended = resultOf(std::move(waiting));
    ASSERT_FALSE(ended);
    EXPECT_THAT(ended.error(), ContainsText("closed"));
    expectNoProcessLeft();

    browser.emplace(clock);
    devTools.hold("Target.createTarget");
    browser->start(scriptedBrowser(), site);
    waitUntil([&] { return devTools.waiting("Target.createTarget").has_value(); }, "the tab to be readied");
    devTools.release("Target.createTarget");
    auto queued = browser->render(scriptedBrowser(), "queued", site);
    browser.reset();
    const Result<QByteArray> endedWhileQueued = resultOf(std::move(queued));
    ASSERT_FALSE(endedWhileQueued);
    EXPECT_THAT(endedWhileQueued.error(), ContainsText("closed"));
    processEvents();
    EXPECT_EQ(launches().size(), 2);
    EXPECT_EQ(runningTaskCount(), 0);
    expectNoProcessLeft();
}

// A receipt that stalls is loaded once more without what did not arrive. The browser may end before it has it again,
// but the receipt's scripts have run, so that it is not given to a browser started anew.
TEST_F(Browser, GivesNoReceiptThatHasRunToABrowserStartedAnew)
{
    openScriptedBrowser();
    devTools.hold("Emulation.setVirtualTimePolicy");
    auto stalling = browser->render(scriptedBrowser(), "stalling", site);
    waitUntil([&] { return devTools.waiting("Emulation.setVirtualTimePolicy").has_value(); }, "the page to load");
    devTools.hold("Target.createTarget");
    devTools.release("Emulation.setVirtualTimePolicy");
    devTools.answer(*devTools.waiting("Emulation.setVirtualTimePolicy"));
    waitUntil([&] { return clock.nextAlarm() == 3s; }, "the page to wait for the network");
    clock.advance(3s);
    waitUntil([&] { return devTools.waiting("Target.createTarget").has_value(); }, "the second load");
    devTools.release("Target.createTarget");
    devTools.disconnect();
    EXPECT_FALSE(resultOf(std::move(stalling)));
    EXPECT_EQ(launches().size(), 1);
    EXPECT_EQ(devTools.commands("Page.setDocumentContent").size(), 2);
}

// A receipt that is given to a browser started anew has the time that was left to it, not that time afresh.
TEST_F(Browser, GivesAReceiptInABrowserStartedAnewOnlyTheTimeLeft)
{
    openScriptedBrowser();
    devTools.hold("Target.getTargetInfo");
    auto slow = browser->render(scriptedBrowser(), "slow", site);
    waitUntil([&] { return devTools.waiting("Target.getTargetInfo").has_value(); }, "the receipt to wait");
    clock.advance(HeadlessBrowser::timeout - 5s);
    devTools.hold("Target.createTarget");
    devTools.disconnect();
    waitUntil([&] { return devTools.waiting("Target.createTarget").has_value(); }, "the browser started anew");
    EXPECT_EQ(launches().size(), 2);
    clock.advance(5s);
    processEvents();
    ASSERT_TRUE(slow.isReady());
    EXPECT_THAT(resultOf(std::move(slow)).error(), ContainsText("in time"));
}
