#include "screens/home/info_controller.h"

#include "core/localizations.h"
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
    // The marks keep the line left to right, or an Arabic title would move the path's first slash to its end.
    return "\u200E" + valueOf("data_directory")
           + "\u200E: " + (m_dataDirectory.isEmpty() ? valueOf("NA") : QDir::toNativeSeparators(m_dataDirectory));
}
