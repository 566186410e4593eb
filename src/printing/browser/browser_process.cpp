#include "printing/browser/browser_process.h"

#include "core/files.h"

#include <QDir>

namespace {

QStringList argumentsFor(const QString &profile, const QUrl &site)
{
    QStringList arguments{"--headless",
                          "--remote-debugging-port=0",
                          "--user-data-dir=" + QDir::toNativeSeparators(profile),
                          "--no-first-run",
                          "--no-default-browser-check",
                          "--disable-background-networking",
                          "--disable-breakpad",
                          "--disable-component-update",
                          "--disable-default-apps",
                          "--disable-dev-shm-usage",
                          "--disable-extensions",
                          "--disable-gpu",
                          "--disable-sync",
                          "--mute-audio",
                          "--password-store=basic"};
    // A shared worker belongs to no page, so no page's rules would reach it.
    arguments << "--disable-shared-workers";
    // A peer connection's packets pass neither the page's interception nor its policy. Without a proxy this keeps them
    // off UDP; the page itself has no peer connection to make.
    arguments << "--webrtc-ip-handling-policy=disable_non_proxied_udp" << "--no-proxy-server";
    // A sandboxed frame would run in a process of its own, whose requests go out before the frame has been given the
    // page's rules. In the page's process they are the page's, and seen by its interception.
    arguments << "--disable-features=IsolateSandboxedIframes";
    // The browser itself would reach its maker's hosts for accounts, updates, the time, hints and forms, and it looks
    // up and connects to what a page names past the interception. No host but the site's, on any port, is looked up or
    // connected to; the page's own rules keep it to the site's port, and the embedded stylesheet is answered from
    // within. The browser matches a host as it is sent, in its encoded form.
    QString resolving = "MAP * ~NOTFOUND";
    if (const QString host = site.host(QUrl::FullyEncoded); !host.isEmpty())
        resolving += ", EXCLUDE " + host;
    arguments << "--host-resolver-rules=" + resolving;
    // The browser refuses to start as root with its sandbox on.
    if (isRunningAsRoot())
        arguments << "--no-sandbox";
    // While this page keeps a window open, each receipt needs only a tab, which is quicker.
    return arguments << "about:blank";
}

// The browser would look up and connect to the addresses a page names before it asks for them, unseen by the page's
// interception. A receipt's page has an origin of its own, so the site's frames and files are another site's to it:
// a cookie that one of them kept would be sent with every receipt of the shift after it, where the browser's own
// choice lets another site keep cookies.
Result<> writeSettings(const QString &profile)
{
    if (!QDir(profile).mkpath("Default"))
        return std::unexpected(QString("The browser's profile could not be prepared"));
    return writeFile(QDir(profile).filePath("Default/Preferences"),
                     R"({"net": {"network_prediction_options": 2},
                         "profile": {"cookie_controls_mode": 1, "block_third_party_cookies": true}})");
}

} // namespace

BrowserProcess::BrowserProcess(const QString &executable, const QUrl &site)
    : m_site(site), m_profile(QDir::temp().filePath("DodoRAV-Browser-XXXXXX"))
{
    if (!m_profile.isValid()) {
        m_connection.fail(m_profile.errorString());
        return;
    }

    if (const auto written = writeSettings(m_profile.path()); !written) {
        m_connection.fail(written.error());
        return;
    }

    const auto onEnded = [this] {
        m_connection.end(m_process.error() == QProcess::FailedToStart ? m_process.errorString()
                                                                      : "The browser ended unexpectedly");
    };
    connect(&m_process, &QProcess::errorOccurred, this, onEnded, Qt::QueuedConnection);
    connect(&m_process, &QProcess::finished, this, onEnded, Qt::QueuedConnection);
    connect(&m_process, &QProcess::readyReadStandardError, this, &BrowserProcess::readOutput);
    connect(&m_connection, &DevToolsConnection::failed, this, &BrowserProcess::stop);

    // A killed browser does not tidy up, so its temporary files go where they are removed with the profile.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", m_profile.path());
    m_process.setProcessEnvironment(environment);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setReadChannel(QProcess::StandardError);
    m_process.start(executable, argumentsFor(m_profile.path(), site));
}

void BrowserProcess::stop()
{
    m_process.stop();
    m_profile.remove();
}

void BrowserProcess::readOutput()
{
    static const QByteArray announcement = "DevTools listening on ";
    while (m_process.canReadLine()) {
        const QByteArray line = m_process.readLine().trimmed();
        if (line.startsWith(announcement))
            m_connection.open(QUrl::fromEncoded(line.sliced(announcement.size())));
    }
}
