/*
 * Carries out what the user does in the prompt dialogs, each controller on its own: copying
 * details, opening the update link or recording an answer.
 */
#include "kit/prompts/prompt_dialogs.h"

#include "core/localizations.h"
#include "kit/prompts/url_helper.h"
#include "platform/desktop_services.h"

ErrorDialogController::ErrorDialogController(QString message, ErrorDialogOptions options, Clipboard &clipboard,
                                             Prompts &prompts)
    : m_message(std::move(message)), m_options(std::move(options)), m_clipboard(clipboard), m_prompts(prompts)
{}

void ErrorDialogController::goBack()
{
    // Otherwise the dialog stays open until something else closes it.
    if (m_options.barrierDismissible)
        close();
}

void ErrorDialogController::copyDetails()
{
    m_clipboard.setText(details());
    m_prompts.showToast(valueOf("text_copied"));
}

ForceUpdateController::ForceUpdateController(QString message, std::optional<QString> link, UrlLauncher &launcher,
                                             Prompts &prompts)
    : m_message(std::move(message)), m_link(std::move(link)), m_launcher(launcher), m_prompts(prompts)
{}

void ForceUpdateController::update()
{
    // The dialog stays open whether or not there is a link.
    if (m_link)
        UrlHelper::openLink(m_launcher, m_prompts, *m_link);
}

ConfirmationController::ConfirmationController(QString message, QString okLabel, QString cancelLabel)
    : m_message(std::move(message)), m_okLabel(std::move(okLabel)), m_cancelLabel(std::move(cancelLabel))
{}

void ConfirmationController::answerWith(bool isOk)
{
    // Set before accept(), because whoever awaits the dialog reads answer() once it has ended.
    // Both answers accept, so the dialog's own result does not tell them apart.
    m_answer = isOk;
    accept();
}
