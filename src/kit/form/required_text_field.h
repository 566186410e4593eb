// The text of a POSFieldWidget, which must hold 1 to 500 characters.
#pragma once

#include "core/controller.h"

#include <QtQml/qqml.h>

class RequiredTextField : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)

public:
    using Controller::Controller;

    QString text() const { return m_text; }
    QString value() const { return m_text->trimmed(); }
    // Empty when the value is valid.
    QString errorText() const;

    Q_INVOKABLE void setText(const QString &text) { m_text = text; }

private:
    Observed<QString> m_text{this};
};
