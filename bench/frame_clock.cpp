#include "bench/frame_clock.h"

#include "support/base/testing.h"

#include <QQuickWindow>

FrameClock::FrameClock(QQuickWindow &window)
{
    m_clock.start();
    // Notes the first time of a signal once the time before it has been noted.
    const auto stampAfter = [&](auto signal, const std::atomic<qint64> &before, std::atomic<qint64> &stamp) {
        QObject::connect(
            &window, signal, &m_context,
            [this, &before, &stamp] {
                if (before >= 0 && stamp < 0)
                    stamp = now();
            },
            Qt::DirectConnection);
    };
    // The frame that has taken in the state of the items, rather than one that was being drawn already.
    stampAfter(&QQuickWindow::afterSynchronizing, m_after, m_synchronized);
    stampAfter(&QQuickWindow::frameSwapped, m_synchronized, m_shown);
}

double FrameClock::waitForFrameAfter(qint64 moment)
{
    m_shown = -1;
    m_synchronized = -1;
    m_after = moment;
    waitUntil([&] { return m_shown >= 0; }, "a frame");
    m_after = -1;
    return double(m_shown - moment) / 1e6;
}
