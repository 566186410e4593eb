/*
 * Holds a local date and lets the user change it in a picker whose limits follow the clock.
 */
#include "kit/form/past_date_field.h"

#include "core/dates.h"
#include "kit/pickers/date_time_wheels.h"

PastDateField::PastDateField(Navigator &navigator, Clock &clock, Controller *parent)
    : Controller(parent), m_navigator(navigator), m_clock(clock), m_value(this, clock.now().toLocalTime())
{}

QString PastDateField::text() const
{
    return DateTimeHelper::asFullDate(m_value);
}

Task<> PastDateField::pick()
{
    const QDateTime now = m_clock.now().toLocalTime();
    // On 15 March 2024 the picker reaches back to 1 January 2023.
    const QDateTime earliest = QDate(now.date().year() - 1, 1, 1).startOfDay();
    const auto picked =
        co_await showDateTimePicker(m_navigator, {.initial = value(), .minimum = earliest, .maximum = now});
    // Picking the day already held keeps the value with its time of day, and edited() is not
    // emitted.
    if (!picked || picked->date() == value().date())
        co_return;
    setValue(DateTimeHelper::dateTimeToDateOnly(*picked));
    emit edited();
}
