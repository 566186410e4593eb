// The moment on the wheels of an AppDateTimePicker, and what turning each wheel makes of it.
#pragma once

#include "core/controller.h"

#include <QDateTime>
#include <QtQml/qqml.h>

enum class DateTimePickerMode { Date, Time, DateAndTime };

struct DateTimePickerOptions
{
    QDateTime initial;
    std::optional<QDateTime> minimum;
    std::optional<QDateTime> maximum;
    DateTimePickerMode mode = DateTimePickerMode::Date;
};

// The value has whole minutes and stays within the bounds. It also serves as the controller of the picker's dialog.
class DateTimeWheels : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasDate READ hasDate CONSTANT)
    Q_PROPERTY(bool hasTime READ hasTime CONSTANT)
    Q_PROPERTY(QList<QStringList> labels READ labels NOTIFY changed)

public:
    enum Wheel { Day, Month, Year, Hour, Minute, HalfOfDay };
    Q_ENUM(Wheel)

    // How many positions a wheel shows on each side of its value.
    static constexpr int reach = 3;

    explicit DateTimeWheels(DateTimePickerOptions options, Controller *parent = nullptr);

    QDateTime value() const { return m_value; }
    bool hasDate() const { return m_options.mode != DateTimePickerMode::Time; }
    bool hasTime() const { return m_options.mode != DateTimePickerMode::Date; }
    // For each wheel, the texts from `reach` steps back to `reach` steps on; empty where it cannot turn to.
    QList<QStringList> labels() const;

    Q_INVOKABLE void turn(Wheel wheel, int steps);

private:
    std::optional<QDateTime> turned(Wheel wheel, int steps) const;
    QDateTime bounded(QDateTime moment) const;

    DateTimePickerOptions m_options;
    Observed<QDateTime> m_value{this};
};

class Navigator;

// The wheels under "cancel" and "done". The picked moment, or nothing when cancelled.
Task<std::optional<QDateTime>> showDateTimePicker(Navigator &navigator, DateTimePickerOptions options);
