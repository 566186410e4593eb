// When the window's next frame after a moment is on the screen, so that an action is timed until the cashier sees it
// rather than until a frame that the measurement forces.
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <atomic>

class QQuickWindow;

// The render loop may have a thread of its own.
class FrameClock
{
public:
    explicit FrameClock(QQuickWindow &window);

    qint64 now() const { return m_clock.nsecsElapsed(); }

    // The milliseconds from the moment to the next frame shown after it.
    double waitForFrameAfter(qint64 moment);

private:
    QElapsedTimer m_clock;
    QObject m_context;
    std::atomic<qint64> m_after = -1;
    std::atomic<qint64> m_synchronized = -1;
    std::atomic<qint64> m_shown = -1;
};
