// Collects what is logged while it exists.
#pragma once

#include "core/logging.h"

#include <QStringList>

#include <mutex>

class CapturedLog
{
public:
    CapturedLog()
    {
        initializeLogging(LogLevel::Fine, [this](const LogRecord &record) {
            const std::scoped_lock lock(m_mutex);
            m_lines << toString(record.level) + ' ' + record.loggerName + ' ' + record.message + record.error;
        });
    }
    ~CapturedLog() { initializeLogging(LogLevel::Info, {}); }

    // One "LEVEL logger message" line a record.
    QString text() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_lines.join('\n');
    }

private:
    mutable std::mutex m_mutex;
    QStringList m_lines;
};
