/*
 * Lists customers and opens a statement or another link of the chosen one, for a company that the
 * user picks. The companies are loaded first, and the listing starts only once they are known.
 * Both ways of opening go through addressForCompany(), which asks for the company and puts it into
 * the link. A missing result there ends the action quietly, because any error has been shown by
 * then.
 */
#include "screens/listing/customer_statement_controller.h"

#include "core/lists.h"
#include "core/localizations.h"
#include "core/prompts.h"
#include "kit/selectors/item_selector.h"
#include "screens/listing/document_actions.h"
#include "screens/listing/statement_links.h"
#include "services/connection/api_wrapper.h"

namespace {

constexpr int pageSize = 10;

// The creation and modified properties take the card's date slot, and all others share the plain
// one.
ListingSlot slotOf(const QString &propertyId)
{
    return propertyId == "creation" || propertyId == "modified" ? ListingSlot::InfoDate : ListingSlot::Info;
}

} // namespace

CustomerStatementController::CustomerStatementController(Dependencies dependencies)
    : m_uses(std::move(dependencies)),
      m_listing(this, m_uses.listing, pageSize, listingCardRoles({.slotOf = slotOf, .linksOf = extraLinksOf}))
{}

void CustomerStatementController::retry()
{
    // Does nothing without an earlier failure. The error is cleared before loading, so the page
    // does not show it during the new attempt.
    if (m_error->isEmpty())
        return;
    m_error = QString();
    load();
}

void CustomerStatementController::openStatement(int row)
{
    if (m_listing.items()->hasRow(row))
        start(showStatement(m_listing.items()->at(row)));
}

void CustomerStatementController::showLinks(int row)
{
    if (m_listing.items()->hasRow(row))
        start(chooseLink(extraLinksOf(m_listing.items()->at(row))));
}

Task<> CustomerStatementController::loadCompanies()
{
    const IdentityClient identity(m_uses.listing.calls);
    const auto reply = co_await m_uses.listing.api.callApi(identity.getCompanies(m_uses.listing.credentials));
    if (!reply) {
        // The companies stay unset, so isLoaded() remains false and the listing is not started.
        m_error = listingFailureText(reply.error());
        co_return;
    }
    m_companies = reply->data;
    m_listing.initialize();
}

// The customer is taken by value, as the list may change while the dialogs are open.
Task<> CustomerStatementController::showStatement(ListingItemOut customer)
{
    const auto link = statementLinkOf(customer);
    if (!link) {
        co_await m_uses.prompts.showErrorDialog(valueOf("no_statement_of_account_link_error"));
        co_return;
    }
    const auto address = co_await addressForCompany(link->url);
    if (!address)
        co_return;

    // Added to the copy alone, so the row in the list keeps the server's own actions.
    customer.actions.push_back({DocumentActions::share, valueOf("share")});
    const auto details = makeController<ListingDetailsController>(
        m_uses.details, ListingDetails{.title = valueOf("statement_of_account"),
                                       .itemId = customer.id,
                                       .reportUrl = *address,
                                       .actions = customer.actions});
    // A true result from the details page has the list read again, and closing it otherwise leaves
    // the list alone.
    if (co_await m_uses.navigator.push({"ListingDetailsScreen", details}))
        m_listing.getListingItems();
}

Task<> CustomerStatementController::chooseLink(std::vector<ListingItemLinkOut> links)
{
    const auto position = co_await AppItemSelector::show(m_uses.navigator, mapTexts(links, &ListingItemLinkOut::title));
    if (!position)
        co_return;
    // The titles were offered in the order of the links, so the position chosen is the index here.
    // The links live in this coroutine, which keeps the reference valid through the waits below.
    const ListingItemLinkOut &link = links.at(static_cast<std::size_t>(*position));
    if (const auto address = co_await addressForCompany(link.url))
        co_await m_uses.links.open(link, ListingLinkKind::Pdf, *address);
}

Task<std::optional<QString>> CustomerStatementController::addressForCompany(QString link)
{
    // Unset companies count as an empty list, which ends in the message that there are none.
    const auto company = co_await chooseCompany(m_companies->value_or(QStringList()));
    if (!company)
        co_return std::nullopt;
    const auto address = replaceCompanyInLink(link, *company);
    if (!address)
        co_await m_uses.prompts.showErrorDialog(valueOf("could_not_open_url"));
    co_return address;
}

Task<std::optional<QString>> CustomerStatementController::chooseCompany(QStringList companies)
{
    // No company gives an error, a single one is taken without asking, and two or more open the
    // sheet.
    if (companies.isEmpty()) {
        co_await m_uses.prompts.showErrorDialog(valueOf("no_companies_found"));
        co_return std::nullopt;
    }
    if (companies.size() == 1)
        co_return companies.first();

    const auto selector = makeController<ItemSelectorController>(
        mapL(companies, [](const QString &name) { return SelectorRow{.title = name}; }), SelectorOptions());
    co_await m_uses.navigator.showDialog({"CompanySheet", selector});
    // Picking position 1 of A, B, C returns B. Closing the sheet without a pick leaves the result
    // empty.
    co_return selector->picked().transform([&](int position) { return companies.at(position); });
}
