// A clock that moves only when the test says so.
#pragma once

#include "core/clock.h"

#include <QTimer>

#include <map>

class ManualClock : public Clock
{
public:
    QDateTime now() const override { return m_start.addMSecs(m_elapsed.count()); }
    std::unique_ptr<Alarm> schedule(std::chrono::milliseconds wait, std::function<void()> action) override;

    void setNow(const QDateTime &now) { m_start = now.addMSecs(-m_elapsed.count()); }

    // Moves on, running the alarms that fall due on the way.
    void advance(std::chrono::milliseconds span);

    // How long until the next alarm, when there is one.
    std::optional<std::chrono::milliseconds> nextAlarm() const;

    // From now on it also follows the event loop: at most as fast as real time, and slower on a loaded machine.
    void run();

private:
    struct ManualAlarm;
    using Alarms = std::multimap<std::chrono::milliseconds, ManualAlarm *>;

    QDateTime m_start{QDate(2025, 3, 5), QTime(10, 30)};
    std::chrono::milliseconds m_elapsed{0};
    // Shared with the alarms, which may outlive the clock.
    std::shared_ptr<Alarms> m_alarms = std::make_shared<Alarms>();
    QTimer m_ticks;
};
