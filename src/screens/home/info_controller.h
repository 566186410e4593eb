// The page about the program, whose version line gives away the data directory to those who know how.
#pragma once

#include "components/policy/policy_links.h"

// Counts taps on the page down to zero, at which point developerMode turns true and stays so. The
// lines about version and data directory are made afresh on each read.
class InfoController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PolicyLinks *policyLinks READ policyLinks CONSTANT)
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    Q_PROPERTY(bool developerMode READ developerMode NOTIFY changed)
    Q_PROPERTY(QString dataDirectoryLine READ dataDirectoryLine NOTIFY changed)

public:
    // The policy site is copied into the function given to the links, so the caller's string need
    // not outlive this call.
    InfoController(QString dataDirectory, const QString &policySite, UrlLauncher &launcher, Prompts &prompts);

    PolicyLinks *policyLinks() { return &m_policyLinks; }
    QString versionLine() const;
    bool developerMode() const { return m_tapsLeft == 0; }
    QString dataDirectoryLine() const;

    // Stops at zero, so further taps do not turn the mode off again.
    Q_INVOKABLE void tapForDeveloperMode() { m_tapsLeft = std::max(0, m_tapsLeft - 1); }

private:
    QString m_dataDirectory;
    PolicyLinks m_policyLinks;
    Observed<int> m_tapsLeft{this, 7};
};
