// The platform of a Windows or Linux desktop.
#pragma once

#include "platform/desktop/desktop_browser_finder.h"
#include "platform/desktop/desktop_connectivity.h"
#include "platform/desktop/desktop_file_dialogs.h"
#include "platform/desktop/desktop_keep_awake.h"
#include "platform/desktop/desktop_print_dialog.h"
#include "platform/desktop/desktop_shell.h"
#include "platform/desktop/keyboard_scanner.h"
#include "platform/desktop/keychain_secret_store.h"
#include "platform/platform.h"

class DesktopPlatform
{
public:
    DesktopPlatform();

    Platform platform();

private:
    // Members are built from top to bottom, so the settings and directories have to stay above
    // what is made from them.
    DeploymentSettings m_settings;
    Directories m_directories;
    // Has to stay above the scanner and the browser finder, whose initialisers use it.
    SystemClock m_clock;
    KeychainSecretStore m_secrets;
    DesktopConnectivity m_connectivity;
    DesktopShell m_shell;
    DesktopFileDialogs m_fileDialogs;
    DesktopKeepAwake m_keepAwake;
    KeyboardScanner m_scanner{m_clock};
    DesktopPrintDialog m_printDialog;
    // Outside Windows the search path is read once, here, so a browser installed later is not
    // found until a new DesktopPlatform is made.
    DesktopBrowserFinder m_browserFinder{m_clock, systemBrowserCandidates()};
};
