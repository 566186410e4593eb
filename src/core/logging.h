// Named loggers. Their records go to whatever initializeLogging() was given. Any thread may log.
#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>

enum class LogLevel { Fine = 500, Info = 800, Warning = 900, Severe = 1000 };

// "FINE", "INFO", "WARNING" or "SEVERE".
QString toString(LogLevel level);

struct LogRecord
{
    LogLevel level = LogLevel::Info;
    QString message;
    QString loggerName;
    QDateTime time;
    // Shown on the console only.
    QString error;
};

class Logger
{
public:
    explicit Logger(QString name) : m_name(std::move(name)) {}

    void debug(const QString &message) const { log(LogLevel::Fine, message, {}); }
    void info(const QString &message) const { log(LogLevel::Info, message, {}); }
    void warning(const QString &message) const { log(LogLevel::Warning, message, {}); }
    void error(const QString &message, const QString &error = {}) const { log(LogLevel::Severe, message, error); }
    bool debugEnabled() const;

private:
    void log(LogLevel level, const QString &message, const QString &error) const;

    QString m_name;
};

inline Logger makeLogger(QString name)
{
    return Logger(std::move(name));
}

using LogListener = std::function<void(const LogRecord &)>;

// From now on records of `level` and above reach the listener, one at a time. An empty listener ends logging.
void initializeLogging(LogLevel level, LogListener listener);

// Writes to the debug console only.
void logToConsole(const LogRecord &record);
void logToConsole(const QString &text);

// Logs how long server calls take.
namespace AppCenterEvents {

void trackEvent(const QString &name, std::chrono::milliseconds elapsed);
void trackLogin(std::chrono::milliseconds elapsed);

} // namespace AppCenterEvents
