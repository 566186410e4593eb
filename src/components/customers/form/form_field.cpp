/*
 * Keeps the text of one field and works out its message from the current text at each reading,
 * once showing it has been switched on.
 */
#include "components/customers/form/form_field.h"

#include "core/numbers.h"

FormField::FormField(QObject *parent, const QString &text, FieldRules rules)
    : Controller(parent), m_rules(std::move(rules)), m_initialText(text), m_text(this, text)
{}

QString FormField::error() const
{
    // A locked field reports no error, so old data that can't be edited doesn't block the form.
    return m_showsError && m_rules.check && !isLocked() ? m_rules.check(text()).value_or(QString()) : QString();
}

bool FormField::validate()
{
    m_showsError = true;
    return error().isEmpty();
}

void FormField::setText(const QString &text)
{
    if (isLocked())
        return;
    // Converted before it is kept, so the check sees Latin digits too.
    m_text = isNumeric() ? withLatinDigits(text) : text;
    if (m_rules.isCheckedWhileTyping)
        validate();
}
