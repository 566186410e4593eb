// The server's warning about a shift that it has closed. Only its button closes it.
#pragma once

#include "core/controller.h"

#include <QtQml/qqml.h>

class ShiftWarningController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString message READ message CONSTANT)

public:
    explicit ShiftWarningController(QString message) : m_message(std::move(message)) {}

    // An HTML fragment.
    QString message() const { return m_message; }

    void goBack() override {}

private:
    QString m_message;
};
