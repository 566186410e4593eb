/*
 * Runs a child in a process group or, on Windows, a job object, so that one call ends it together
 * with the descendants still in there. The started signal leads to adopt(), which records the
 * group. stop(), also run by the destructor, takes the group out, kills it and then waits for the
 * child.
 */
#include "platform/process_tree.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <csignal>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

ProcessTree::ProcessTree()
{
    connect(this, &QProcess::started, this, &ProcessTree::adopt);
#ifdef Q_OS_WIN
    setCreateProcessArgumentsModifier([](CreateProcessArguments *arguments) { arguments->flags |= CREATE_NO_WINDOW; });
#else
    setChildProcessModifier([] {
        setpgid(0, 0);
#ifdef Q_OS_LINUX
        prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    });
#endif
}

ProcessTree::~ProcessTree()
{
    stop();
}

void ProcessTree::adopt()
{
#ifdef Q_OS_WIN
    const HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    // The system closes the handle when this program ends, however it ends, and that kills the
    // job's processes.
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    const HANDLE process = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, static_cast<DWORD>(processId()));
    AssignProcessToJobObject(job, process);
    CloseHandle(process);
    m_group = reinterpret_cast<qintptr>(job);
#else
    m_group = processId();
#endif
}

void ProcessTree::stop()
{
    blockSignals(true);
    // Blocked signals no longer reach adopt(), so a child caught while starting is adopted by
    // hand.
    if (state() == Starting && waitForStarted())
        adopt();
    if (const qintptr group = std::exchange(m_group, 0)) {
#ifdef Q_OS_WIN
        CloseHandle(reinterpret_cast<HANDLE>(group));
#else
        ::kill(static_cast<pid_t>(-group), SIGKILL);
#endif
    }
    if (state() != NotRunning) {
        kill();
        waitForFinished();
    }
}

bool isRunningAsRoot()
{
#ifdef Q_OS_WIN
    return false;
#else
    return geteuid() == 0;
#endif
}
