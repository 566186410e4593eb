// A machine for tests: folders that vanish afterwards, a manual clock, and services that record what they were asked.
#pragma once

#include "platform/platform.h"
#include "support/base/manual_clock.h"

#include <QHash>
#include <QTemporaryDir>

// Like the real ones, the fakes answer only after a turn of the event loop.
Task<> nextTurn(QObject *context);

struct FakeSecretStore : SecretStore
{
    QHash<QString, QString> values;

    Task<std::optional<QString>> read(QString key) override;
    Task<> write(QString key, QString value) override;
    Task<> remove(QString key) override;

private:
    QObject m_context;
};

struct FakeConnectivity : Connectivity
{
    // What every probe answers.
    bool isReachable = true;
    std::optional<QString> lookUpAnswer = "192.0.2.1";
    std::vector<ProbeAddress> probes;

    // Plugs the cable in or pulls it out.
    void setConnected(bool isConnected);

    Task<std::optional<QString>> lookUp(QString host) override;
    Task<bool> probe(ProbeAddress address, std::chrono::milliseconds timeout) override;
};

struct FakeDesktop : DeviceInfo, Clipboard, UrlLauncher, FileDialogs, Sharing, KeepAwake, Vibration
{
    QString clipboardText;
    QStringList openedUrls;
    bool canOpenUrls = true;
    // What the next file dialog answers, and the names that save dialogs suggested.
    std::optional<QString> pickedPath;
    QStringList suggestedNames;
    QStringList sharedFiles;
    int vibrations = 0;

    bool isKeptAwake() const { return m_awake.use_count() > 1; }

    QString deviceId() const override { return "test-device"; }
    void setText(const QString &text) override { clipboardText = text; }
    bool open(const QUrl &url) override;
    Task<std::optional<QString>> pickFile(QString, QString) override { return pickDirectory(); }
    Task<std::optional<QString>> pickSavePath(QString suggestedName) override;
    Task<std::optional<QString>> pickDirectory() override;
    void shareFile(const QString &path) override { sharedFiles << path; }
    std::shared_ptr<void> hold() override { return m_awake; }
    void vibrate() override { ++vibrations; }

private:
    QObject m_context;
    std::shared_ptr<void> m_awake = std::make_shared<bool>();
};

struct FakeScanner : BarcodeScanner
{
    bool isScanning = false;

    using BarcodeScanner::hasListener;
    void scan(const QString &code) const { deliver(code); }

    void startScanning() override { isScanning = true; }
    void stopScanning() override { isScanning = false; }
};

struct FakePrinting : PrintDialog, BrowserFinder
{
    FakePrinting();

    // Every document that the print dialog was opened for, and what the dialog answers.
    std::vector<QByteArray> documents;
    Result<bool> answer = true;
    // To begin with, the real one of this machine.
    std::optional<QString> installedBrowser;

    Task<Result<bool>> print(QByteArray pdf) override;
    Task<std::optional<QString>> tryDetectChromeOrEdge() override;

private:
    QObject m_context;
};

struct FakePlatform
{
    FakePlatform();

    Platform platform() { return platform(secrets); }
    Platform platform(SecretStore &secretStore);

    QTemporaryDir root;
    DeploymentSettings settings{.totpPrefix = "SANDBOX1"};
    Directories directories;
    QString deviceLanguageCode = "en";
    ManualClock clock;
    FakeSecretStore secrets;
    FakeConnectivity connectivity;
    FakeDesktop desktop;
    FakeScanner scanner;
    FakePrinting printing;
    // Where documents go to be printed: the fake above, unless a test puts the real dialog in its place.
    PrintDialog *printDialog = &printing;
};
