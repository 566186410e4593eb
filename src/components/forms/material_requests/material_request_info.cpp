/*
 * Shows the number of a material request in a dialog and copies it on demand. The number is stored
 * as it came and escaped only for display, so the clipboard receives no HTML.
 */
#include "components/forms/material_requests/material_request_info.h"

#include "core/localizations.h"
#include "kit/prompts/url_helper.h"

Task<> showMaterialRequestInfoDialog(Navigator &navigator, Prompts &prompts, Clipboard &clipboard, QString number)
{
    // The controller keeps references to prompts and clipboard, so both must live until the dialog
    // is gone.
    co_await navigator.showDialog(
        {"MaterialRequestInfoWidget", makeController<MaterialRequestInfoController>(prompts, clipboard, number)});
}

MaterialRequestInfoController::MaterialRequestInfoController(Prompts &prompts, Clipboard &clipboard, QString number)
    : m_prompts(prompts), m_clipboard(clipboard), m_number(std::move(number))
{}

QString MaterialRequestInfoController::message() const
{
    // The message is read as HTML, where a bare < or & in the number would be taken for markup.
    return valueOfFormat("material_request_number_format", {m_number.toHtmlEscaped()});
}

void MaterialRequestInfoController::copyNumber()
{
    copyToClipboard(m_clipboard, m_prompts, m_number);
}
