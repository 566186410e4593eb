// The running client, from the load sequence to the orderly end.
#pragma once

#include "core/task.h"

#include <chrono>
#include <memory>

struct Composition;
class LogHistory;
struct Platform;
class RouteTable;
class ToolkitLanguage;

class MyApp
{
public:
    MyApp(const Platform &platform, LogHistory &logHistory);
    ~MyApp();

    Composition &composition() { return *m_app; }

    // Shows the window, loads the language and the last session, and goes on to the home or the sign-in screen.
    void start();

    // Closes every screen, gives calls in flight the grace period to get their answers, and then gives them up.
    Task<> shutDown(std::chrono::milliseconds grace);

private:
    void showWindow();
    Task<> launch();
    Task<> load();
    Task<> waitForTasks(std::chrono::milliseconds limit);

    std::unique_ptr<ToolkitLanguage> m_toolkitLanguage;
    std::unique_ptr<Composition> m_app;
    std::unique_ptr<RouteTable> m_routes;
};
