/*
 * Works out what each turn of a picker wheel makes of the current moment, and the texts the wheels
 * show. labels() and turn() both ask turned(), which computes a candidate from the value without
 * changing it, so a position that shows a text is one that turn() accepts. Each new value passes
 * through bounded() before it is stored.
 */
#include "kit/pickers/date_time_wheels.h"

#include "core/dates.h"
#include "core/localizations.h"
#include "core/navigator.h"

namespace {

// The % operator keeps the sign of its left side, hence the second addition: wrapped(-1, 12) gives
// (-1 + 12) % 12 = 11.
int wrapped(int value, int period)
{
    return (value % period + period) % period;
}

// 31 January moved to February 2023 becomes the 28th, and turning back gives 28 January, since the
// cut day is not remembered.
QDate dateNear(int year, int month, int day)
{
    return {year, month, std::min(day, QDate(year, month, 1).daysInMonth())};
}

QString labelOf(DateTimeWheels::Wheel wheel, const QDateTime &moment)
{
    const QLocale locale = AppLocalizations::instance().locale();
    // Latin digits in both languages, as every other date on the screens has.
    const auto number = [](int value, int digits) { return QString::number(value).rightJustified(digits, '0'); };
    const int hour = moment.time().hour();
    switch (wheel) {
    case DateTimeWheels::Day:
        return number(moment.date().day(), 1);
    case DateTimeWheels::Month:
        return locale.monthName(moment.date().month(), QLocale::ShortFormat);
    case DateTimeWheels::Year:
        return number(moment.date().year(), 4);
    case DateTimeWheels::Hour:
        // Midnight and noon both show 12: hour 0 gives wrapped(-1, 12) + 1 = 12, and hour 13 gives
        // wrapped(12, 12) + 1 = 1.
        return number(wrapped(hour - 1, 12) + 1, 1);
    case DateTimeWheels::Minute:
        return number(moment.time().minute(), 2);
    case DateTimeWheels::HalfOfDay:
        return hour < 12 ? locale.amText() : locale.pmText();
    }
    std::unreachable();
}

} // namespace

DateTimeWheels::DateTimeWheels(DateTimePickerOptions options, Controller *parent)
    : Controller(parent), m_options(std::move(options))
{
    m_value = bounded(m_options.initial.toLocalTime());
}

QList<QStringList> DateTimeWheels::labels() const
{
    QList<QStringList> wheels;
    for (const Wheel wheel : {Day, Month, Year, Hour, Minute, HalfOfDay}) {
        QStringList &texts = wheels.emplace_back();
        for (int steps = -reach; steps <= reach; ++steps) {
            const auto moment = turned(wheel, steps);
            texts << (moment ? labelOf(wheel, *moment) : QString());
        }
    }
    return wheels;
}

void DateTimeWheels::turn(Wheel wheel, int steps)
{
    // A refused position is retried one step nearer to the value, so 3 tries 3, 2 and 1. If none
    // is allowed, the value stays as it is.
    for (; steps != 0; steps += steps > 0 ? -1 : 1) {
        if (const auto moment = turned(wheel, steps)) {
            m_value = *moment;
            return;
        }
    }
}

// A wheel moves only its own part. The bounds may pull the smaller parts along, but never the wheel that is turned.
std::optional<QDateTime> DateTimeWheels::turned(Wheel wheel, int steps) const
{
    QDate date = m_value->date();
    QTime time = m_value->time();
    switch (wheel) {
    case Day:
        // From the 31st of a 31-day month one step on gives wrapped(31, 31) + 1 = 1, in the same
        // month.
        date = {date.year(), date.month(), wrapped(date.day() - 1 + steps, date.daysInMonth()) + 1};
        break;
    case Month:
        date = dateNear(date.year(), wrapped(date.month() - 1 + steps, 12) + 1, date.day());
        break;
    case Year:
        date = dateNear(date.year() + steps, date.month(), date.day());
        break;
    case Hour:
        time = {wrapped(time.hour() + steps, 24), time.minute()};
        break;
    case Minute:
        time = {time.hour(), wrapped(time.minute() + steps, 60)};
        break;
    case HalfOfDay:
        // Not wrapped, so that the wheel has two positions only: from 9:00 a step on gives 21:00,
        // while a step back gives hour -3, an invalid time that is refused below.
        time = {time.hour() + 12 * steps, time.minute()};
        break;
    }
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    const QDateTime wanted(date, time);
    QDateTime allowed = bounded(wanted);
    // With a maximum of 20 May 15:00 and a value of 19 May 18:00, one day on is clamped to 20 May
    // 15:00 and accepted, as the day still reads 20. Two days on is clamped to the 20th instead of
    // the 21st and refused.
    if (!wanted.isValid() || labelOf(wheel, allowed) != labelOf(wheel, wanted))
        return std::nullopt;
    return allowed;
}

QDateTime DateTimeWheels::bounded(QDateTime moment) const
{
    // The minimum is applied last and so wins should the two bounds cross.
    if (m_options.maximum)
        moment = std::min(moment, m_options.maximum->toLocalTime());
    if (m_options.minimum)
        moment = std::max(moment, m_options.minimum->toLocalTime());
    return DateTimeHelper::dateTimeToZeroSeconds(moment);
}

Task<std::optional<QDateTime>> showDateTimePicker(Navigator &navigator, DateTimePickerOptions options)
{
    const auto wheels = makeController<DateTimeWheels>(std::move(options));
    const bool isDone = co_await navigator.showDialog({"DateTimePickerDialog", wheels});
    co_return isDone ? std::optional(wheels->value()) : std::nullopt;
}
