// Sends every log record to the console, the history and the file for as long as it exists.
#pragma once

#include "core/log_file.h"
#include "core/log_history.h"

class AppLog
{
public:
    enum class Console { On, Off };

    // Goes on without a file when none can be opened in the directory.
    explicit AppLog(const QString &directory, Console console = Console::On);
    ~AppLog();

    LogHistory &history() { return m_history; }

private:
    LogHistory m_history;
    std::unique_ptr<LogFile> m_file;
};
