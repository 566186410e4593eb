// The real printer service on a fake platform, for the tests of whatever prints.
#pragma once

#include "printing/browser/headless_browser.h"
#include "printing/printer_service.h"
#include "printing/printing_user.h"
#include "server/api_calls.h"
#include "support/platform/fake_platform.h"

// What it prints lands in `platform.printing.documents`; textOfPdf() reads a receipt.
struct TestPrinter : PrintingUser
{
    explicit TestPrinter(FakePlatform &platform)
        : calls(platform.clock),
          installer(calls, platform.settings),
          browser(platform.clock),
          service(
              {*this, platform.printing, installer, browser, platform.printing, platform.clock, platform.directories})
    {}

    QString fullName() const override { return "Layla Hassan"; }
    QUrl site() const override { return shopSite; }
    std::optional<QString> browserExecPath() const override { return browserPath; }
    void updateBrowserExecPath(const QString &path) override { browserPath = path; }

    std::optional<QString> browserPath;
    QUrl shopSite;
    ApiCalls calls;
    BrowserInstaller installer;
    HeadlessBrowser browser;
    PrinterService service;
};
