/*
 * Installs one sink that passes each record on to the console if wanted, to the history, and to
 * the file if it opened.
 */
#include "app/app_log.h"

AppLog::AppLog(const QString &directory, Console console)
{
    if (auto file = LogFile::create(directory))
        m_file = std::move(*file);
    else
        logToConsole("Failed to create file logger: " + file.error());

    initializeLogging(LogLevel::Fine, [this, console](const LogRecord &record) {
        if (console == Console::On)
            logToConsole(record);
        m_history.append(record);
        if (m_file)
            m_file->append(record);
    });
}

AppLog::~AppLog()
{
    // The sink holds this object's address, so it goes first.
    initializeLogging(LogLevel::Info, {});
}
