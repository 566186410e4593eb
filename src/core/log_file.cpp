/*
 * Opens the log file in the given directory and writes each record as UTF-8 text ending in CR LF,
 * flushed at once. Messages about the file itself go to the console.
 */
#include "core/log_file.h"

#include "core/dates.h"

#include <QDir>

Result<std::unique_ptr<LogFile>> LogFile::create(const QString &directory)
{
    const QString path = QDir(directory).filePath("DodoRAV.log");
    std::unique_ptr<LogFile> log(new LogFile(path));
    QFile &file = log->m_file;
    // The size is asked before opening, since Truncate would empty the file. A missing file has
    // size 0 and is created; one of exactly maxSize is still appended to.
    if (!file.open(QIODevice::WriteOnly | (file.size() <= maxSize ? QIODevice::Append : QIODevice::Truncate)))
        return std::unexpected(path + ": " + file.errorString());
    logToConsole("Logging to file at: " + path);
    return log;
}

LogFile::~LogFile()
{
    // When create() cannot open the file, this runs with the file closed and has nothing to flush.
    if (m_file.isOpen() && !m_file.flush())
        logToConsole("Failed to flush and close log file: " + m_file.errorString());
}

void LogFile::append(const LogRecord &record)
{
    const QStringList parts{DateTimeHelper::formatDate(record.time, DateTimeHelper::logPattern), toString(record.level),
                            record.loggerName, record.message};
    m_file.write(parts.join(' ').toUtf8() + "\r\n");
    // The last records before a crash or a kill are the ones that support reads first.
    m_file.flush();
}
