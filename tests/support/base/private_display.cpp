#include "support/base/private_display.h"

#include <QFile>

#include <csignal>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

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
    if (m_server > 0) {
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }
}
