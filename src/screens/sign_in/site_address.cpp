/*
 * Builds a second URL from the wanted parts alone, so a typed path, query or user name drops out.
 */
#include "screens/sign_in/site_address.h"

std::optional<QUrl> parseSiteAddress(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QUrl typed(trimmed.contains("://") ? trimmed : "https://" + trimmed);
    if (!typed.isValid() || typed.host().isEmpty() || (typed.scheme() != "http" && typed.scheme() != "https"))
        return std::nullopt;

    QUrl site;
    site.setScheme(typed.scheme());
    site.setHost(typed.host());
    // QUrl gives -1 when no port was typed, and setting -1 leaves it out.
    if (typed.port() != (typed.scheme() == "http" ? 80 : 443))
        site.setPort(typed.port());
    return site;
}
