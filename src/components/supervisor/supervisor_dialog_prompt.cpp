/*
 * Shows the code dialog for a feature; the task gives true once a code was accepted and false when
 * the dialog is closed without one.
 */
#include "components/supervisor/supervisor_dialog_prompt.h"

#include "components/supervisor/validate_totp_controller.h"
#include "core/navigator.h"

Task<bool> SupervisorDialogPrompt::askForCode(FeatureOut feature)
{
    return m_navigator.showDialog(
        {"ValidateTOTPDialog", makeController<ValidateTOTPController>(std::move(feature), m_totp, m_prompts)});
}
