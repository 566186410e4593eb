// The whole client in its real window, on a fresh data folder and talking to a sandbox over HTTP.
#pragma once

#include "core/localizations.h"
#include "core/routes.h"
#include "sandbox/server.h"
#include "support/platform/fake_platform.h"
#include "support/window/window_driver.h"

#include <any>
#include <string_view>

class AppLog;
struct Composition;
class MyApp;

// A journey fails when a request breaks the protocol, a task throws, or a task is still running at its end.
class Journey : public testing::Test
{
protected:
    Journey();
    ~Journey() override;

    void TearDown() override;

    // Starts the client in `layout` and in the machine's `deviceLanguageCode`, and waits for its first screen.
    void launch();
    // The same with the user's session and features already stored, so that it opens on the home screen. Waits until
    // that has loaded, and forgets its requests.
    void launchSignedIn(const QString &userName = "cashier");
    void quit();
    void restart();

    // Through the form.
    void signIn(const QString &userName = "cashier");
    // Pushes a named route without going through the screens that lead there.
    void open(const QString &route, std::any arguments = {});

    // Both only while the client runs.
    WindowDriver &ui() { return *m_driver; }
    Composition &app();

    // The client's log file, complete once the client has quit.
    QString logFileText() const;

    sandbox::Server server;
    FakePlatform machine;
    Layout layout = Layout::Portrait;

    // Asked for at each launch.
    virtual SecretStore &secretStore() { return machine.secrets; }

private:
    std::unique_ptr<AppLog> m_log;
    std::unique_ptr<MyApp> m_app;
    std::unique_ptr<WindowDriver> m_driver;
};

struct Variant
{
    Layout layout;
    const char *languageCode;
};

// Makes a journey run once for each variant that it is instantiated with.
template <typename Base>
class InVariants : public Base, public testing::WithParamInterface<Variant>
{
protected:
    InVariants()
    {
        this->layout = GetParam().layout;
        this->machine.deviceLanguageCode = GetParam().languageCode;
    }

    bool isLandscape() const { return GetParam().layout == Layout::Landscape; }
    // A text in this variant's language: what its cashier types, or a name that the sample shop serves in it.
    QString inLanguage(const char *english, const char *arabic) const
    {
        return QString::fromUtf8(GetParam().languageCode == std::string_view("ar") ? arabic : english);
    }
};

std::string nameOfVariant(const testing::TestParamInfo<Variant> &variant);

#define IN_VARIANTS(Suite, ...) INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(__VA_ARGS__), nameOfVariant)
// For pictures.
#define IN_EVERY_VARIANT(Suite)                                                                                        \
    IN_VARIANTS(Suite, Variant{Layout::Portrait, "en"}, Variant{Layout::Portrait, "ar"},                               \
                Variant{Layout::Landscape, "en"}, Variant{Layout::Landscape, "ar"})
// For behaviour: each layout and each language once.
#define IN_BOTH_LAYOUTS(Suite) IN_VARIANTS(Suite, Variant{Layout::Landscape, "en"}, Variant{Layout::Portrait, "ar"})
