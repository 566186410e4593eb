#include "screens/home/info_controller.h"

#include "core/localizations.h"
#include "core/text.h"
#include "core/version.h"

#include <QDir>

InfoController::InfoController(QString dataDirectory, const QString &policySite, UrlLauncher &launcher,
                               Prompts &prompts)
    : m_dataDirectory(std::move(dataDirectory)),
      m_policyLinks(this, launcher, prompts, [policySite] { return policySite; })
{}

QString InfoController::versionLine() const
{
    return "Build Version: " + ServiceConfiguration::clientSemanticVersion() + " TEST";
}

QString InfoController::dataDirectoryLine() const
{
    // The path is isolated, or its slashes would move to the ends of an Arabic line.
    return valueOf("data_directory") + ": "
           + (m_dataDirectory.isEmpty() ? valueOf("NA") : isolated(QDir::toNativeSeparators(m_dataDirectory)));
}
