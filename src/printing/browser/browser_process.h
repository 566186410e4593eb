// One run of a headless browser, with a profile of its own that is removed afterwards.
#pragma once

#include "platform/process_tree.h"
#include "printing/browser/devtools_connection.h"

#include <QTemporaryDir>
#include <QUrl>

// The browser ends when its connection fails, and the connection fails when the browser ends.
class BrowserProcess : public QObject
{
public:
    // Of the network, the browser may reach only the site.
    BrowserProcess(const QString &executable, const QUrl &site);

    QString executable() const { return m_process.program(); }
    const QUrl &site() const { return m_site; }
    DevToolsConnection &connection() { return m_connection; }

    // Ends the browser without resuming those who wait for it.
    void stop();

private:
    void readOutput();

    QUrl m_site;
    QTemporaryDir m_profile;
    ProcessTree m_process;
    DevToolsConnection m_connection;
};
