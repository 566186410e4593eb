#include "screens/diagnostics/log_history_controller.h"

#include "core/dates.h"

LogHistoryController::LogHistoryController(const LogHistory &history)
    : m_history(history),
      m_records(this, {{"time",
                        [](const LogRecord &record) {
                            return DateTimeHelper::formatDate(record.time, DateTimeHelper::logPattern);
                        }},
                       {"level", [](const LogRecord &record) { return toString(record.level); }},
                       {"isTrouble", [](const LogRecord &record) { return record.level >= LogLevel::Warning; }},
                       {"loggerName", &LogRecord::loggerName},
                       {"message", &LogRecord::message}})
{}
