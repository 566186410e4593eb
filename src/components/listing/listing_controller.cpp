/*
 * Fetches a server listing page by page, together with the metadata that says how it can be
 * searched. Both initialize() and getListingItems() refresh m_items, which calls fetch() for its
 * pages. The m_reusesMetadata flag carries the difference between the two: a search keeps the
 * metadata already held, while other refreshes load it again with the first page.
 */
#include "components/listing/listing_controller.h"

#include "core/localizations.h"
#include "services/connection/api_wrapper.h"

QString listingFailureText(const ApiFailure &failure)
{
    return failure.message.isEmpty() ? valueOf("list_load_failed") : failure.message;
}

ListingController::ListingController(QObject *parent, const Dependencies &dependencies, int pageSize,
                                     std::vector<Role<ListingItemOut>> roles)
    : Controller(parent),
      m_api(dependencies.api),
      m_metadataClient(dependencies.calls, dependencies.credentials, BusinessObjects::customer),
      m_listingClient(dependencies.calls, dependencies.credentials, BusinessObjects::customer),
      m_search(this, dependencies.clock, [this] { getListingItems(); }),
      m_items(this, std::move(roles), [this](PageRequest page) { return fetch(page); }, {.pageSize = pageSize})
{}

void ListingController::initialize(ListingFilterValues filterValues)
{
    m_filterValues = std::move(filterValues);
    m_items.refresh();
}

void ListingController::getListingItems()
{
    // False until metadata has once been loaded, because fetch() reads its value without checking.
    m_reusesMetadata = m_metadata->has_value();
    m_items.refresh();
}

// With a size of 30, offset 60 is fetched, while offset 47 leaves 17 over and gives an empty page
// without a call.
Task<ListingController::Page> ListingController::fetch(PageRequest page)
{
    // Only a page that is a whole multiple of the size promises another.
    if (page.offset % page.size != 0)
        co_return Page();

    // The exchange stands first so that the flag is used up by one fetch and does not carry over
    // to a later refresh.
    if (!std::exchange(m_reusesMetadata, false) && page.offset == 0) {
        const auto metadata = co_await m_api.callApi(m_metadataClient.getMetaData());
        if (!metadata)
            co_return Page(std::unexpect, listingFailureText(metadata.error()));
        m_metadata = metadata->data;
    }

    const ListParams params = getListParams(m_metadata->value(), m_filterValues, m_search.query().trimmed());
    const auto reply = co_await m_api.callApi(m_listingClient.getList(page.size, params, page.offset));
    co_return reply ? Page(reply->data.items) : Page(std::unexpect, listingFailureText(reply.error()));
}
