// Opening web addresses and copying texts, with the toasts that go with them.
#pragma once

#include <QString>

class Clipboard;
class Prompts;
class UrlLauncher;

namespace UrlHelper {

// An address without a scheme gets "https://". Only http and https are opened; anything else gives a toast.
void openLink(UrlLauncher &launcher, Prompts &prompts, const QString &text);

} // namespace UrlHelper

void copyToClipboard(Clipboard &clipboard, Prompts &prompts, const QString &text);
