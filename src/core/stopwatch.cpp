/*
 * Writes the running time as hours, minutes, seconds and microseconds; the hours are unpadded and
 * do not wrap at 24.
 */
#include "core/stopwatch.h"

QString Stopwatch::toString() const
{
    const qint64 microseconds = m_timer.nsecsElapsed() / 1000;
    const qint64 seconds = microseconds / 1'000'000;
    return QString::asprintf("%lld:%02lld:%02lld.%06lld", seconds / 3600, seconds / 60 % 60, seconds % 60,
                             microseconds % 1'000'000);
}
