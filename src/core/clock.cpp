/*
 * Implements waiting on top of one primitive, a scheduled call that is called off when its alarm
 * is destroyed. The restartable timer holds at most one alarm, and a periodic one is a chain of
 * single calls.
 */
#include "core/clock.h"

#include <QTimer>

namespace {

class SystemAlarm : public Clock::Alarm
{
public:
    SystemAlarm(std::chrono::milliseconds wait, std::function<void()> action)
    {
        m_timer.setSingleShot(true);
        // Qt's default timer type may be 5% off, half a second in ten.
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.callOnTimeout(std::move(action));
        m_timer.start(wait);
    }

private:
    QTimer m_timer;
};

} // namespace

Task<> Clock::delay(std::chrono::milliseconds wait)
{
    const Deferred<bool> elapsed;
    // Must be kept in a variable: dropped at once, the alarm would be called off and the wait
    // would never end.
    const auto alarm = schedule(wait, [elapsed] { elapsed.resolve(true); });
    co_await elapsed;
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

std::unique_ptr<Clock::Alarm> SystemClock::schedule(std::chrono::milliseconds wait, std::function<void()> action)
{
    return std::make_unique<SystemAlarm>(wait, std::move(action));
}

void Timer::startOnce(std::chrono::milliseconds wait, std::function<void()> action)
{
    m_alarm = m_clock.schedule(wait, [this, action = std::move(action)] {
        // Stops before the call, so that a timer started again by the action is not stopped
        // afterwards.
        stop();
        action();
    });
}

void Timer::startPeriodic(std::chrono::milliseconds period, std::function<void()> action)
{
    startOnce(period, [this, period, action = std::move(action)] {
        // Set up again before the action runs, so that a stop() inside the action ends the series.
        startPeriodic(period, action);
        action();
    });
}
