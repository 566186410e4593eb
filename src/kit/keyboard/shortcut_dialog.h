// The help table of the sales screen's keyboard shortcuts.
#pragma once

class Navigator;

void showShortcutDialog(Navigator &navigator);
