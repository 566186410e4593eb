// The text of a DebouncedSearchField: a burst of typing yields one search.
#pragma once

#include "core/controller.h"

#include <QtQml/qqml.h>

// A member of the screen's controller: `DebouncedSearch m_search{this, m_clock, [this] { m_rows.refresh(); }};`
class DebouncedSearch : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    DebouncedSearch(Controller *parent, Clock &clock, std::function<void()> onSearch,
                    std::chrono::milliseconds wait = 800ms);

    // What the field shows.
    QString text() const { return m_text; }
    // The text of the latest search. Fetch with this, so that later pages belong to the same search as the first.
    QString query() const { return m_query; }

    Q_INVOKABLE void edit(const QString &text);
    // Searches now.
    Q_INVOKABLE void submit();
    // Searches after that wait, in place of the search that was pending.
    void submitAfter(std::chrono::milliseconds wait);
    // Sets the text and the query without searching.
    void reset(const QString &text = {});

private:
    std::function<void()> m_onSearch;
    std::chrono::milliseconds m_wait;
    ControllerTimer m_timer;
    Observed<QString> m_text{this};
    QString m_query;
};
