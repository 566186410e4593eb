// One text of a form, with its check.
#pragma once

#include "core/controller.h"
#include "core/result.h"

#include <QtQml/qqml.h>

struct FieldRules
{
    std::function<ValidationError(const QString &)> check;
    // Off, the message waits for validate(), and follows the text from then on.
    bool isCheckedWhileTyping = false;
    bool isMandatory = false;
    // Shown, but neither edited nor checked.
    bool isLocked = false;
    // Digits of any script are kept as the ones that the server reads.
    bool isNumeric = false;
    int maxLength = 0;
};

class FormField : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool isMandatory READ isMandatory CONSTANT)
    Q_PROPERTY(bool isLocked READ isLocked CONSTANT)
    Q_PROPERTY(bool isNumeric READ isNumeric CONSTANT)
    Q_PROPERTY(int maxLength READ maxLength CONSTANT)

public:
    FormField(QObject *parent, const QString &text, FieldRules rules = {});

    QString text() const { return m_text; }
    QString error() const;
    bool isMandatory() const { return m_rules.isMandatory; }
    bool isLocked() const { return m_rules.isLocked; }
    bool isNumeric() const { return m_rules.isNumeric; }
    int maxLength() const { return m_rules.maxLength; }
    bool isEdited() const { return text() != m_initialText; }

    // Shows the message, if there is one. True when there is none.
    bool validate();

    Q_INVOKABLE void setText(const QString &text);

private:
    FieldRules m_rules;
    QString m_initialText;
    Observed<QString> m_text;
    Observed<bool> m_showsError{this};
};
