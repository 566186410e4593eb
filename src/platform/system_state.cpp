/*
 * Identifies the current system start, tells whether a process exists and flushes files and
 * folders to the disk. The functions share no state, and a failed flush comes back as false. After
 * a file is created or renamed, both flushes matter, since on POSIX systems syncing a file need
 * not save its folder entry.
 */
#include "platform/system_state.h"

#include <QFile>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

QString systemStartId()
{
#ifdef Q_OS_WIN
    // The count of starts that the system keeps, and when it started, to the nearest minute, since the clock and the
    // count of milliseconds since drift apart.
    DWORD starts = 0;
    DWORD size = sizeof starts;
    if (RegGetValueW(HKEY_LOCAL_MACHINE,
                     L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Memory Management\\PrefetchParameters",
                     L"BootId", RRF_RT_REG_DWORD, nullptr, &starts, &size)
        != ERROR_SUCCESS)
        return {};
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const quint64 ticks = (quint64(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    // A tick is 100 ns, so 10,000 make a millisecond, and 60,000 of those a minute.
    return QString::number(starts) + '.' + QString::number((ticks / 10'000 - GetTickCount64()) / 60'000);
#else
    return QString::fromLatin1(QSysInfo::bootUniqueId());
#endif
}

bool isProcessRunning(qint64 process)
{
#ifdef Q_OS_WIN
    const HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, DWORD(process));
    if (!handle)
        return GetLastError() == ERROR_ACCESS_DENIED;
    const bool isRunning = WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
    CloseHandle(handle);
    return isRunning;
#else
    // Signal 0 delivers nothing and only checks the target; EPERM means that the process exists
    // but may not be signalled.
    return kill(pid_t(process), 0) == 0 || errno == EPERM;
#endif
}

bool hasReachedTheDisk(const QString &path)
{
    QFile file(path);
    // _commit() needs a descriptor open for writing, and ReadWrite, unlike WriteOnly, does not
    // empty the file.
    if (!file.open(QIODevice::ReadWrite))
        return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return fsync(file.handle()) == 0;
#endif
}

bool hasFolderReachedTheDisk(const QString &folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder)
    return true;
#else
    const int opened = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (opened < 0)
        return false;
    const bool isSynced = fsync(opened) == 0;
    close(opened);
    return isSynced;
#endif
}
