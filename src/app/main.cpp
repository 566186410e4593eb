/*
 * Sets up the application, the platform, the log and the client in that order, then runs the event
 * loop. They end in reverse, so the log still takes records while the client is torn down.
 */
#include "app/app_log.h"
#include "app/my_app.h"
#include "core/version.h"
#include "platform/desktop/desktop_platform.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(ServiceConfiguration::clientName);
    QApplication::setApplicationVersion(ServiceConfiguration::clientSemanticVersion());
    QApplication::setWindowIcon(QIcon(":/assets/app_icon.svg"));

    DesktopPlatform desktop;
    const Platform platform = desktop.platform();
    AppLog log(platform.directories.applicationSupport);
    MyApp app(platform, log.history());

    // A sale that is being submitted when the window closes still gets its answer and its mark.
    QApplication::setQuitOnLastWindowClosed(false);
    // With quitting on the last window switched off, this exit is what ends the loop, once the
    // shutdown's task is done.
    QObject::connect(&application, &QApplication::lastWindowClosed,
                     [&app] { app.shutDown(10s).then([] { QApplication::exit(); }); });

    app.start();
    return QApplication::exec();
}
