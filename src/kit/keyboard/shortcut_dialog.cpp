/*
 * Shows the ShortcutDialog view as a dialog, with a plain Controller behind it.
 */
#include "kit/keyboard/shortcut_dialog.h"

#include "core/navigator.h"

void showShortcutDialog(Navigator &navigator)
{
    navigator.showDialog({"ShortcutDialog", makeController<Controller>()});
}
