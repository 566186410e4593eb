// The file "DodoRAV.log", one line a record.
#pragma once

#include "core/logging.h"
#include "core/result.h"

#include <QFile>

#include <memory>

class LogFile
{
public:
    // A larger file is started afresh when it is opened; it is never cut while the program runs.
    static constexpr qint64 maxSize = 10 * 1024 * 1024;

    static Result<std::unique_ptr<LogFile>> create(const QString &directory);

    // Flushes and closes the file.
    ~LogFile();

    void append(const LogRecord &record);

private:
    explicit LogFile(const QString &path) : m_file(path) {}

    QFile m_file;
};
