/*
 * Builds and tears down a whole client within a test, around a sandbox server and a fake machine
 * that outlive it. The log, the app and the window driver are made in that order by launch and
 * dropped in reverse by quit, so a test can run several clients in turn on the same data folder.
 * TearDown quits whatever still runs and then checks the requests that the server received.
 */
#include "support/app/journey.h"

#include "app/app_log.h"
#include "app/composition.h"
#include "app/my_app.h"
#include "screens/home/home_screen_controller.h"
#include "support/session/prepared_till.h"

Journey::Journey()
{
    machine.clock.run();
}

Journey::~Journey() = default;

void Journey::TearDown()
{
    quit();
    EXPECT_THAT(server.violations(), testing::IsEmpty());
    if (HasFailure())
        logToConsole("The end of the client's log:\n" + logFileText().right(3000));
}

void Journey::launch()
{
    m_log = std::make_unique<AppLog>(machine.directories.applicationSupport, AppLog::Console::Off);
    m_app = std::make_unique<MyApp>(machine.platform(secretStore()), m_log->history());
    m_app->start();
    m_driver = std::make_unique<WindowDriver>(app().window, layout);
    ui().waitFor([this] { return !app().window.views().viewTypes().contains("LaunchScreen"); }, "the first screen");
}

void Journey::launchSignedIn(const QString &userName)
{
    {
        // The session is stored before the client exists, and these objects are gone before launch
        // opens the same folder and secrets.
        Preferences preferences(machine.directories.applicationSupport);
        AppStorage storage(preferences, machine.secrets);
        Application application(storage);
        signInAt(server, application, userName);
    }
    launch();
    ui().waitFor([this] { return !ui().controller<HomeScreenController>().isLoading(); }, "the home screen");
    server.clearRequests();
}

void Journey::quit()
{
    // A test may have quit by itself, so that the call from TearDown finds nothing to do.
    if (!m_app)
        return;
    resultOf(m_app->shutDown(0ms));
    EXPECT_EQ(runningTaskCount(), 0) << "A task never ended";
    processEvents();
    // The driver works on the app's window and the app was given the log's history, so each goes
    // before what it uses.
    m_driver.reset();
    m_app.reset();
    m_log.reset();
    EXPECT_THAT(logFileText().split('\n').filter("SEVERE Task Unhandled"), testing::IsEmpty());
}

void Journey::restart()
{
    quit();
    launch();
}

void Journey::signIn(const QString &userName)
{
    ui().fill("site", server.site().toString());
    ui().fill("userId", userName);
    ui().fill("password", sandbox::password);
    ui().click("signIn");
    ui().waitFor([this] { return !app().window.views().viewTypes().contains("LoginScreen"); }, "the sign-in");
}

void Journey::open(const QString &route, std::any arguments)
{
    startTask(discardResult(app().navigator.pushNamed(route, std::move(arguments))));
}

Composition &Journey::app()
{
    return m_app->composition();
}

QString Journey::logFileText() const
{
    QFile file(machine.directories.applicationSupport + "/DodoRAV.log");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QString();
}

std::string nameOfVariant(const testing::TestParamInfo<Variant> &variant)
{
    return std::string(variant.param.layout == Layout::Portrait ? "portrait_" : "landscape_")
           + variant.param.languageCode;
}
