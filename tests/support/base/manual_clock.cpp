/*
 * Keeps time as a span elapsed since a start, with the pending alarms in a map sorted by due time
 * that advance works through. The map points to alarms it does not own: destroying an alarm takes
 * its entry out, which cancels it.
 */
#include "support/base/manual_clock.h"

struct ManualClock::ManualAlarm : Alarm
{
    std::shared_ptr<Alarms> alarms;
    std::function<void()> action;

    ~ManualAlarm() override
    {
        std::erase_if(*alarms, [this](const auto &entry) { return entry.second == this; });
    }
};

std::unique_ptr<Clock::Alarm> ManualClock::schedule(std::chrono::milliseconds wait, std::function<void()> action)
{
    auto alarm = std::make_unique<ManualAlarm>();
    alarm->alarms = m_alarms;
    alarm->action = std::move(action);
    m_alarms->emplace(m_elapsed + wait, alarm.get());
    return alarm;
}

void ManualClock::advance(std::chrono::milliseconds span)
{
    const auto end = m_elapsed + span;
    while (!m_alarms->empty() && m_alarms->begin()->first <= end) {
        const auto due = m_alarms->extract(m_alarms->begin());
        // When 500 ms are advanced over an alarm at 300, its action sees 300, and an alarm it sets
        // 100 ms ahead still runs, at 400.
        m_elapsed = due.key();
        // Moved out first, because the action may destroy its own alarm.
        const auto action = std::move(due.mapped()->action);
        action();
    }
    m_elapsed = std::max(m_elapsed, end);
}

std::optional<std::chrono::milliseconds> ManualClock::nextAlarm() const
{
    if (m_alarms->empty())
        return std::nullopt;
    return m_alarms->begin()->first - m_elapsed;
}

void ManualClock::run()
{
    // A second connection would advance the clock twice a tick.
    if (m_ticks.isActive())
        return;
    constexpr auto tick = 10ms;
    m_ticks.callOnTimeout([this, tick] { advance(tick); });
    m_ticks.start(tick);
}
