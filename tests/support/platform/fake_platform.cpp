/*
 * Answers for a machine's services out of plain members that a test sets, and notes what was asked
 * of them. The asynchronous calls wait one turn of the context's event loop through nextTurn()
 * before they answer, so they need a running loop. FakePlatform makes the folders and hands the
 * fakes out as one Platform.
 */
#include "support/platform/fake_platform.h"

#include <QDir>
#include <QStandardPaths>

Task<> nextTurn(QObject *context)
{
    // The queued call runs only once control is back in the event loop, and its resolving lets the
    // waiting coroutine go on.
    const Deferred<bool> turned;
    QMetaObject::invokeMethod(context, [turned] { turned.resolve(true); }, Qt::QueuedConnection);
    co_await turned;
}

Task<std::optional<QString>> FakeSecretStore::read(QString key)
{
    co_await nextTurn(&m_context);
    co_return values.contains(key) ? std::optional(values.value(key)) : std::nullopt;
}

Task<> FakeSecretStore::write(QString key, QString value)
{
    co_await nextTurn(&m_context);
    values.insert(key, value);
}

Task<> FakeSecretStore::remove(QString key)
{
    co_await nextTurn(&m_context);
    values.remove(key);
}

void FakeConnectivity::setConnected(bool isConnected)
{
    // Set before the signal, so that a listener that probes at once gets the new state.
    isReachable = isConnected;
    emit changed({isConnected ? "ethernet" : "none"});
}

Task<std::optional<QString>> FakeConnectivity::lookUp(QString)
{
    co_await nextTurn(this);
    // Copied after the turn, so a test can still change the answer while the call is waiting.
    co_return auto(lookUpAnswer);
}

Task<bool> FakeConnectivity::probe(ProbeAddress address, std::chrono::milliseconds)
{
    probes.push_back(address);
    co_await nextTurn(this);
    co_return auto(isReachable);
}

bool FakeDesktop::open(const QUrl &url)
{
    openedUrls << url.toString();
    return canOpenUrls;
}

Task<std::optional<QString>> FakeDesktop::pickSavePath(QString suggestedName)
{
    suggestedNames << suggestedName;
    return pickDirectory();
}

Task<std::optional<QString>> FakeDesktop::pickDirectory()
{
    co_await nextTurn(&m_context);
    co_return auto(pickedPath);
}

FakePrinting::FakePrinting() : installedBrowser(QStandardPaths::findExecutable("chromium")) {}

Task<Result<bool>> FakePrinting::print(QByteArray pdf)
{
    documents.push_back(pdf);
    co_await nextTurn(&m_context);
    co_return auto(answer);
}

Task<std::optional<QString>> FakePrinting::tryDetectChromeOrEdge()
{
    co_await nextTurn(&m_context);
    co_return auto(installedBrowser);
}

FakePlatform::FakePlatform()
{
    const auto folder = [this](const QString &name) {
        QDir(root.path()).mkdir(name);
        return root.filePath(name);
    };
    directories = {folder("support"), folder("temporary"), folder("documents"), folder("downloads"), folder("cache")};
}

Platform FakePlatform::platform(SecretStore &secretStore)
{
    // The dialog is looked up here, so a test that replaces printDialog has to do so before this
    // call.
    return {
        .settings = settings,
        .directories = directories,
        .deviceLanguageCode = deviceLanguageCode,
        .clock = clock,
        .secrets = secretStore,
        .connectivity = connectivity,
        .device = desktop,
        .clipboard = desktop,
        .urlLauncher = desktop,
        .fileDialogs = desktop,
        .sharing = desktop,
        .keepAwake = desktop,
        .vibration = desktop,
        .scanner = scanner,
        .printDialog = *printDialog,
        .browserFinder = printing,
    };
}
