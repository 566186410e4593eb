// Everything that the client needs of the machine it runs on. The composition root hands out its members one by one.
#pragma once

#include "core/clock.h"
#include "platform/barcode_scanner.h"
#include "platform/connectivity.h"
#include "platform/deployment_settings.h"
#include "platform/desktop_services.h"
#include "platform/directories.h"
#include "platform/printing_services.h"
#include "platform/secret_store.h"

struct Platform
{
    DeploymentSettings settings;
    Directories directories;
    // The two-letter code of the system's language.
    QString deviceLanguageCode;

    Clock &clock;
    SecretStore &secrets;
    Connectivity &connectivity;
    DeviceInfo &device;
    Clipboard &clipboard;
    UrlLauncher &urlLauncher;
    FileDialogs &fileDialogs;
    Sharing &sharing;
    KeepAwake &keepAwake;
    Vibration &vibration;
    BarcodeScanner &scanner;
    PrintDialog &printDialog;
    BrowserFinder &browserFinder;
};
