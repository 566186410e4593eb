#include "support/base/private_display.h"

#include <QFile>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

PrivateDisplay::PrivateDisplay()
{
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("No pipe to Xvfb");
    const std::string numberPipe = std::to_string(ends[1]);

    m_server = fork();
    if (m_server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Its complaints about display numbers in use are only its way of finding a free one.
        std::ignore = std::freopen("/dev/null", "w", stderr);
        execlp("Xvfb", "Xvfb", "-displayfd", numberPipe.c_str(), "-screen", "0", "1600x1000x24", "-dpi", "96",
               "-nolisten", "tcp", "-noreset", nullptr);
        _exit(1);
    }
    close(ends[1]);

    QFile answer;
    answer.open(ends[0], QIODevice::ReadOnly | QIODevice::Unbuffered, QFile::AutoCloseHandle);
    const QByteArray number = answer.readLine().trimmed();
    if (number.isEmpty())
        throw std::runtime_error("Xvfb did not start");

    qputenv("DISPLAY", ':' + number);
    // Keeps tests away from the keychain and the screen saver of whoever runs them.
    if (!qEnvironmentVariableIsSet("DODORAV_TEST_KEYRING"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null");
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_NO_XI2", "1");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    qputenv("LP_NUM_THREADS", "2");
}

PrivateDisplay::~PrivateDisplay()
{
    if (m_server <= 0)
        return;
    // Xvfb has stayed in its wait after the signal, its handler run, until its next timer ten minutes on, as when the
    // signal comes between its last look at what it has to do and the wait: asked again each second, and ended after
    // five.
    for (int tenth = 0; tenth < 50; ++tenth) {
        if (tenth % 10 == 0)
            kill(m_server, SIGTERM);
        if (waitpid(m_server, nullptr, WNOHANG) == m_server)
            return;
        std::this_thread::sleep_for(100ms);
    }
    kill(m_server, SIGKILL);
    waitpid(m_server, nullptr, 0);
}
