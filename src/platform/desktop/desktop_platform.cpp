/*
 * Creates the desktop's services and gathers them in one Platform record. The settings are read
 * first, the directories follow from them, and the secret store's name and the dialogs' start
 * folder follow from those. One shell object fills five places in the record: device, clipboard,
 * URL launcher, sharing and vibration.
 */
#include "platform/desktop/desktop_platform.h"

#include "core/version.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString settingsFile()
{
    // The default lies beside the program, whatever the working directory is. Once the variable is
    // set, even to an empty text, the default is not used.
    return qEnvironmentVariable("DODORAV_SETTINGS", QCoreApplication::applicationDirPath() + "/dodorav.ini");
}

// A client with a data folder of its own has its own secrets too.
QString keychainService(const DeploymentSettings &settings, const Directories &directories)
{
    const QString &name = ServiceConfiguration::clientName;
    return settings.dataDirectory.isEmpty() ? name : name + " (" + directories.applicationSupport + ')';
}

} // namespace

// Each initialiser reads members that were built before it. That holds only while the header
// declares them in this order, since the order written here has no effect.
DesktopPlatform::DesktopPlatform()
    : m_settings(DeploymentSettings::load(settingsFile())),
      m_directories(Directories::ofSystem(m_settings.dataDirectory)),
      m_secrets(keychainService(m_settings, m_directories)),
      m_fileDialogs(m_directories.documents)
{}

Platform DesktopPlatform::platform()
{
    return {
        .settings = m_settings,
        .directories = m_directories,
        .deviceLanguageCode = QLocale::languageToCode(QLocale::system().language()),
        .clock = m_clock,
        .secrets = m_secrets,
        .connectivity = m_connectivity,
        .device = m_shell,
        .clipboard = m_shell,
        .urlLauncher = m_shell,
        .fileDialogs = m_fileDialogs,
        .sharing = m_shell,
        .keepAwake = m_keepAwake,
        .vibration = m_shell,
        .scanner = m_scanner,
        .printDialog = m_printDialog,
        .browserFinder = m_browserFinder,
    };
}
