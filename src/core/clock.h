// The time of day and timers, behind an interface so that no test has to sleep.
#pragma once

#include "core/task.h"

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

using namespace std::chrono_literals;

class Clock
{
public:
    // A scheduled call, which is called off when this is destroyed. That may happen inside the call itself.
    struct Alarm
    {
        virtual ~Alarm() = default;
    };

    virtual ~Clock() = default;

    // Local time.
    virtual QDateTime now() const = 0;

    [[nodiscard]] virtual std::unique_ptr<Alarm> schedule(std::chrono::milliseconds wait,
                                                          std::function<void()> action) = 0;

    Task<> delay(std::chrono::milliseconds wait);
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override;
    std::unique_ptr<Alarm> schedule(std::chrono::milliseconds wait, std::function<void()> action) override;
};

// A restartable timer that stops when it is destroyed. Starting it again replaces what was pending.
class Timer
{
    Q_DISABLE_COPY_MOVE(Timer)

public:
    explicit Timer(Clock &clock) : m_clock(clock) {}

    void startOnce(std::chrono::milliseconds wait, std::function<void()> action);
    void startPeriodic(std::chrono::milliseconds period, std::function<void()> action);
    void stop() { m_alarm.reset(); }
    bool isActive() const { return m_alarm != nullptr; }

private:
    Clock &m_clock;
    std::unique_ptr<Clock::Alarm> m_alarm;
};
