/*
 * Holds at most maxSize records under a mutex: the oldest makes room for the newest, and readers
 * get a copy.
 */
#include "core/log_history.h"

void LogHistory::append(const LogRecord &record)
{
    const std::scoped_lock lock(m_mutex);
    if (m_records.size() == maxSize)
        m_records.pop_front();
    m_records.push_back(record);
}

std::vector<LogRecord> LogHistory::records() const
{
    const std::scoped_lock lock(m_mutex);
    return {m_records.begin(), m_records.end()};
}
