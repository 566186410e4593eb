/*
 * Runs the client from launch to shutdown. Starting shows the launch page at once and leaves the
 * loading to a task, which then replaces that page with the home or the sign-in screen. Exceptions
 * that escape tasks come to one handler, which shows them as dialogs.
 */
#include "app/my_app.h"

#include "app/composition.h"
#include "app/route_table.h"
#include "app/toolkit_language.h"
#include "core/localizations.h"
#include "core/state_controller.h"
#include "kit/navigation/view_stack.h"

#include <QQuickWindow>
#include <QScreen>

namespace {

void showFailure(Prompts &prompts, const std::exception &exception)
{
    // An unexpected state brings its own message for the user; other failures show a general text
    // with the message as details.
    if (dynamic_cast<const UnexpectedStateError *>(&exception))
        prompts.showErrorDialog(exception.what());
    else
        prompts.showErrorDialog(valueOf("need_technical_support"), {.details = exception.what()});
}

} // namespace

MyApp::MyApp(const Platform &platform, LogHistory &logHistory)
    : m_toolkitLanguage(std::make_unique<ToolkitLanguage>()),
      m_app(std::make_unique<Composition>(platform, logHistory)),
      m_routes(std::make_unique<RouteTable>(*m_app))
{
    m_app->window.views().setRouteTable(std::bind_front(&RouteTable::viewOf, m_routes.get()));
    setTaskFailureHandler([this](const std::exception &exception) { showFailure(m_app->prompts, exception); });
}

MyApp::~MyApp()
{
    // The handler uses this object, so it is taken away while the composition still exists.
    setTaskFailureHandler({});
}

void MyApp::start()
{
    m_app->navigator.resetTo(Routes::root);
    showWindow();
    m_app->offline.load();
    startTask(launch());
}

void MyApp::showWindow()
{
    QQuickWindow &window = m_app->window.window();
    const QRect screen = window.screen()->availableGeometry();
    // Shrinks a window larger than the free area: 1280 by 800 on a free 1024 by 740 becomes 1024
    // by 740.
    QRect geometry({}, window.size().boundedTo(screen.size()));
    geometry.moveCenter(screen.center());
    window.setGeometry(geometry);
    window.show();
    window.requestActivate();
}

Task<> MyApp::launch()
{
    bool isSignedIn = false;
    try {
        co_await load();
        isSignedIn = m_app->application.launchInfo().isLoggedIn() && m_app->application.session();
    } catch (const std::exception &exception) {
        // A failed load is only logged. The flag is still false then, so the user lands on the
        // sign-in screen instead of staying on the launch page.
        makeLogger("AppState").error(QString("Failed to load: ") + exception.what());
    }
    m_app->navigator.resetTo(isSignedIn ? Routes::home : Routes::login);
}

Task<> MyApp::load()
{
    co_await m_app->language.initialize(m_app->platform.deviceLanguageCode);
    // Comes before the token is read below, so that the read finds it migrated.
    co_await m_app->storage.migrateToken();
    co_await m_app->application.loadLastSession();
    m_app->application.setLaunchInfo({co_await m_app->storage.token()});
}

Task<> MyApp::shutDown(std::chrono::milliseconds grace)
{
    co_await waitForTasks(grace);
    // Closed only after the grace period, so that answers can still arrive during it.
    m_app->calls.close();
    // What is left are writes to the database, which end by themselves.
    co_await waitForTasks(20s);
}

Task<> MyApp::waitForTasks(std::chrono::milliseconds limit)
{
    constexpr auto step = 20ms;
    // Returns at the limit even if tasks still run. With 10 s and steps of 20 ms that is at most
    // 501 turns, and a limit of zero still gives one.
    for (auto waited = 0ms; waited <= limit; waited += step) {
        // A task that goes on may still open a dialog, which nobody would close.
        m_app->window.views().closeAll();
        co_await m_app->platform.clock.delay(step);
        if (runningTaskCount() == 0)
            break;
    }
}
