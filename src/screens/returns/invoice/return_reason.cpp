/*
 * Holds the reason's text and decides when its absence is shown.
 */
#include "screens/returns/invoice/return_reason.h"

#include "core/localizations.h"
#include "core/prompts.h"
#include "screens/returns/invoice/return_context.h"

ReturnReason::ReturnReason(Controller *parent, ReturnContext &context) : Controller(parent), m_context(context)
{
    connect(&context, &Controller::changed, this, &Controller::changed);
}

bool ReturnReason::isRequired() const
{
    return m_context.profile().requireReturnReason;
}

QString ReturnReason::errorText() const
{
    // An untouched field shows no complaint. It appears after the first edit or check(), and a
    // text of blanks counts as missing.
    return m_isChecked && isMissing() ? valueOf("enter_return_reason") : QString();
}

std::optional<QString> ReturnReason::value() const
{
    return isRequired() ? std::optional(text()) : std::nullopt;
}

void ReturnReason::edit(const QString &text)
{
    if (!m_context.isOpen())
        return;
    m_text = text;
    m_isChecked = true;
}

bool ReturnReason::check()
{
    // This has to come before the toast, since errorText() is empty until the field has been
    // checked.
    m_isChecked = true;
    if (isMissing())
        m_context.prompts().showToast(errorText());
    return !isMissing();
}
