/*
 * Joins site and path with a single slash, then opens the link.
 */
#include "components/policy/policy_links.h"

#include "kit/prompts/url_helper.h"

void PolicyLinks::open(const QString &path)
{
    const QString site = m_site();
    UrlHelper::openLink(m_launcher, m_prompts, (site.endsWith('/') ? site.chopped(1) : site) + path);
}
