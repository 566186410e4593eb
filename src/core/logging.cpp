/*
 * Hands each record that reaches the current level to the one listener of the process. The level
 * is checked before the lock is taken, so a dropped record waits for no other thread. The listener
 * runs under the lock, so records from several threads reach it one at a time. Until
 * initializeLogging() sets a listener, records go nowhere.
 */
#include "core/logging.h"

#include "core/text.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {

struct Root
{
    // Atomic because log() and debugEnabled() read it without the mutex.
    std::atomic<LogLevel> level = LogLevel::Info;
    // Recursive, because a listener that formats a date may be the first to load the string tables, which logs.
    std::recursive_mutex mutex;
    LogListener listener;
};

Root &root()
{
    // Built on first use, so code that logs during static initialisation finds it ready.
    static Root instance;
    return instance;
}

} // namespace

QString toString(LogLevel level)
{
    switch (level) {
    case LogLevel::Fine:
        return "FINE";
    case LogLevel::Info:
        return "INFO";
    case LogLevel::Warning:
        return "WARNING";
    case LogLevel::Severe:
        return "SEVERE";
    }
    // Getting here is undefined behaviour, so a new level needs its own case above.
    std::unreachable();
}

bool Logger::debugEnabled() const
{
    return root().level <= LogLevel::Fine;
}

void Logger::log(LogLevel level, const QString &message, const QString &error) const
{
    if (level < root().level)
        return;
    const std::scoped_lock lock(root().mutex);
    if (root().listener)
        // A localised text filled in for an Arabic screen carries marks that mean nothing in a log file.
        root().listener({level, withoutDirectionMarks(message), m_name, QDateTime::currentDateTime(),
                         withoutDirectionMarks(error)});
}

void initializeLogging(LogLevel level, LogListener listener)
{
    // Waits for a listener running on another thread, so the old one is no longer called there
    // once this returns.
    const std::scoped_lock lock(root().mutex);
    root().level = level;
    root().listener = std::move(listener);
}

void logToConsole(const LogRecord &record)
{
    // One arg() call fills all four places at once; in a chain of calls, a "%1" inside a message
    // would be filled too.
    QString text = QString("%1: [%2] (%3) %4")
                       .arg(record.loggerName, toString(record.level), record.time.toString("yyyy-MM-dd HH:mm:ss.zzz"),
                            record.message);
    // An error that only repeats the message is left out.
    if (!record.error.isEmpty() && record.error != record.message)
        text += '\n' + record.error;
    logToConsole(text);
}

void logToConsole(const QString &text)
{
    // The text is passed as an argument and not as the format, so percent signs in it print as
    // they are.
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

void AppCenterEvents::trackEvent(const QString &name, std::chrono::milliseconds elapsed)
{
    makeLogger("AppCenterEvents")
        .info("EventTracker: " + name + ", Elapsed: " + QString::number(elapsed.count()) + " ms");
}

void AppCenterEvents::trackLogin(std::chrono::milliseconds elapsed)
{
    trackEvent("Login", elapsed);
}
