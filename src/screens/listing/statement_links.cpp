/*
 * Sorts a customer's links into the statement and the extra documents, and rewrites a link's
 * "filters" parameter for one company. The rewriting takes the query apart, changes that one
 * parameter and joins the rest again unchanged.
 */
#include "screens/listing/statement_links.h"

#include "core/json.h"
#include "core/lists.h"

#include <QUrl>

namespace {

bool isStatement(const ListingItemLinkOut &link)
{
    return link.id.toUpper() == "STATEMENT_OF_ACCOUNT";
}

} // namespace

std::optional<ListingItemLinkOut> statementLinkOf(const ListingItemOut &customer)
{
    const ListingItemLinkOut *link = firstWhere(customer.links, isStatement);
    return link ? std::optional(*link) : std::nullopt;
}

std::vector<ListingItemLinkOut> extraLinksOf(const ListingItemOut &customer)
{
    return filtered(customer.links,
                    [](const ListingItemLinkOut &link) { return !isStatement(link) && link.id.toUpper() != "PDF"; });
}

std::optional<QString> replaceCompanyInLink(const QString &link, const QString &company)
{
    static const QString key = "filters=";
    QUrl url = QUrl(link).adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    if (url.port() == (url.scheme() == "https" ? 443 : 80))
        url.setPort(-1);

    // The other parameters stay as they are encoded, in which "+" is a blank and "%2B" is not.
    QStringList parameters = url.query(QUrl::FullyEncoded).split('&', Qt::SkipEmptyParts);
    // Points into the list itself, so the assignment through it below changes what is joined.
    QString *parameter = firstWhere(parameters, [](const QString &text) { return text.startsWith(key); });
    if (!parameter)
        parameter = &parameters.emplace_back(key + "{}");

    // The blanks must be put in before decoding: "a+b%2Bc" gives "a b+c", while the other order
    // would turn the real plus into a blank too.
    auto filters = parseJson(QByteArray::fromPercentEncoding(parameter->mid(key.size()).toUtf8().replace('+', ' ')));
    if (!url.isValid() || !filters || !filters->is_object())
        return std::nullopt;
    (*filters)["company"] = company;
    *parameter = key + encodeJson(*filters).toPercentEncoding();
    url.setQuery(parameters.join('&'));
    return url.toString(QUrl::FullyEncoded);
}
