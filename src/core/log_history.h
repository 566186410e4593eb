// The most recent log records, kept in memory for the log screen.
#pragma once

#include "core/logging.h"

#include <deque>
#include <mutex>
#include <vector>

class LogHistory
{
public:
    static constexpr std::size_t maxSize = 200;

    void append(const LogRecord &record);

    // Oldest first.
    std::vector<LogRecord> records() const;

private:
    mutable std::mutex m_mutex;
    std::deque<LogRecord> m_records;
};
