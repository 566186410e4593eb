// How long something took, for the log.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <chrono>

class Stopwatch
{
public:
    Stopwatch() { m_timer.start(); }

    std::chrono::milliseconds elapsed() const { return std::chrono::milliseconds(m_timer.elapsed()); }

    // "0:00:02.500000"
    QString toString() const;

private:
    QElapsedTimer m_timer;
};
