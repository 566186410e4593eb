// Why the goods come back, where the profile asks for that.
#pragma once

#include "core/controller.h"

#include <QtQml/qqml.h>

class ReturnContext;

class ReturnReason : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isRequired READ isRequired NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)

public:
    ReturnReason(Controller *parent, ReturnContext &context);

    bool isRequired() const;
    QString text() const { return m_text; }
    QString errorText() const;
    // For the server, which gets none unless it is required.
    std::optional<QString> value() const;

    void fill(const QString &text) { m_text = text; }
    Q_INVOKABLE void edit(const QString &text);
    // When false, the field shows its message and a toast repeats it.
    bool check();

private:
    bool isMissing() const { return isRequired() && m_text->trimmed().isEmpty(); }

    ReturnContext &m_context;
    Observed<QString> m_text{this};
    Observed<bool> m_isChecked{this};
};
