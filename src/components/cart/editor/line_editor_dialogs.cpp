/*
 * Closes the sheet once the editor has no line left, and cancels the editing when the user goes
 * back.
 */
#include "components/cart/editor/line_editor_dialogs.h"

CartLineSheetController::CartLineSheetController(CartLineDetailsController &editor) : m_editor(&editor)
{
    connect(&editor, &Controller::changed, this, [this] {
        if (!m_editor->hasLine())
            close();
    });
}

void CartLineSheetController::goBack()
{
    m_editor->cancel();
    close();
}
