// The day of a POSDateSelectorWidget, from the start of last year until today.
#pragma once

#include "core/navigator.h"

#include <QDateTime>
#include <QtQml/qqml.h>

class PastDateField : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    // Starts at the present moment.
    PastDateField(Navigator &navigator, Clock &clock, Controller *parent);

    QDateTime value() const { return m_value; }
    void setValue(const QDateTime &value) { m_value = value; }
    QString text() const;

    Q_INVOKABLE void open() { start(pick()); }

signals:
    // The user picked a day; the value is its midnight.
    void edited();

private:
    Task<> pick();

    Navigator &m_navigator;
    Clock &m_clock;
    Observed<QDateTime> m_value;
};
