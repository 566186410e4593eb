/*
 * Asks the system to keep the display on for as long as anyone holds the result of hold(). The
 * first call creates the request and later calls share it. Its destructor withdraws it when the
 * last holder lets go, and the next call then makes a new one.
 */
#include "platform/desktop/desktop_keep_awake.h"

#include "core/version.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace {

#ifdef Q_OS_WIN

// Windows keeps this state per thread, so the last holder has to let go on the thread where the
// request was made.
struct AwakeRequest
{
    AwakeRequest() { SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED); }
    // ES_CONTINUOUS by itself clears the two requirements set before.
    ~AwakeRequest() { SetThreadExecutionState(ES_CONTINUOUS); }
};

#else

QDBusPendingCall callScreenSaver(const QString &method, const QVariantList &arguments)
{
    auto call = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                               "org.freedesktop.ScreenSaver", method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call);
}

// The answer with the cookie may still be on its way.
void uninhibit(const QDBusPendingReply<uint> &cookie)
{
    // The watcher also reports an answer that arrived before it was created. It has to outlive the
    // request that is being destroyed, so it deletes itself once the answer is dealt with.
    auto *watcher = new QDBusPendingCallWatcher(cookie);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [watcher, cookie] {
        if (cookie.isValid())
            callScreenSaver("UnInhibit", {cookie.value()});
        watcher->deleteLater();
    });
}

struct AwakeRequest
{
    // The answer to "Inhibit" is the number that "UnInhibit" needs to withdraw this very request.
    QDBusPendingReply<uint> cookie = callScreenSaver("Inhibit", {ServiceConfiguration::clientName, "Downloading data"});

    ~AwakeRequest() { uninhibit(cookie); }
};

#endif

} // namespace

std::shared_ptr<void> DesktopKeepAwake::hold()
{
    auto request = m_request.lock();
    if (!request)
        m_request = request = std::make_shared<AwakeRequest>();
    return request;
}
