/*
 * Completes and checks an address before the launcher gets it, and tells the user by toast of a
 * failure or a finished copy.
 */
#include "kit/prompts/url_helper.h"

#include "core/localizations.h"
#include "core/prompts.h"
#include "platform/desktop_services.h"

#include <QRegularExpression>

void UrlHelper::openLink(UrlLauncher &launcher, Prompts &prompts, const QString &text)
{
    // A colon before a digit starts a port.
    static const QRegularExpression scheme(R"(^[a-zA-Z][a-zA-Z0-9+.-]*:(?!\d))");
    const QString address = text.trimmed();
    // "host:8080" has no scheme by this pattern and gets the prefix, while "mailto:x" keeps its
    // own and is refused below.
    const QUrl url(address.contains(scheme) ? address : "https://" + address);
    const bool isWebAddress =
        url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
    if (!isWebAddress || !launcher.open(url))
        prompts.showToast(valueOf("could_not_open_url"));
}

void copyToClipboard(Clipboard &clipboard, Prompts &prompts, const QString &text)
{
    clipboard.setText(text);
    prompts.showToast(valueOf("copied_to_clipboard"));
}
