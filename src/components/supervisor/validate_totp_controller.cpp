/*
 * Cleans what is typed into the code field and checks it as soon as it is long enough, with no
 * separate confirm step. A right code closes the dialog with true; a wrong one empties the field
 * for another try.
 */
#include "components/supervisor/validate_totp_controller.h"

#include "core/localizations.h"
#include "core/prompts.h"
#include "core/text.h"

QString ValidateTOTPController::hint() const
{
    return valueOf("enter_totp_hint") + isolated(title()) + valueOf("enter_totp_hint_2");
}

void ValidateTOTPController::setCode(const QString &text)
{
    static const QRegularExpression otherThanDigits("[^0-9]");
    // Cuts only after removing, so separators take up no place: with a length of six, "12 34-567"
    // becomes "123456".
    m_code = QString(text).remove(otherThanDigits).left(codeLength());
    if (m_code->size() < codeLength())
        return;

    const TotpOut &settings = m_feature.totp.value();
    if (m_totp.validateCode(settings.key.value(), settings.interval.value(), m_code)) {
        m_prompts.showToast(valueOf("submitted_successfully"));
        accept();
    } else {
        m_prompts.showToast(valueOf("invalid_otp"));
        m_code = QString();
    }
}
