// The recent log as it was at the last refresh, oldest record first.
#pragma once

#include "core/controller.h"
#include "core/log_history.h"
#include "kit/lists/record_list_model.h"

class LogHistoryController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RecordList *records READ records CONSTANT)

public:
    explicit LogHistoryController(const LogHistory &history);

    void load() override { refresh(); }

    RecordList *records() { return &m_records; }

    Q_INVOKABLE void refresh() { m_records.reset(m_history.records()); }

private:
    const LogHistory &m_history;
    RecordListModel<LogRecord> m_records;
};
