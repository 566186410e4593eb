// The customers as the server lists them: searched by what its metadata offers, and fetched page by page.
#pragma once

#include "kit/fields/debounced_search.h"
#include "kit/lists/paged_list_model.h"
#include "server/listing/listing_clients.h"

class ApiWrapper;

// A member of its screen's controller, shown by ListingWidget. Every refresh of the list but getListingItems() asks for
// the metadata again.
class ListingController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PagedList *items READ items CONSTANT)
    Q_PROPERTY(DebouncedSearch *search READ search CONSTANT)
    Q_PROPERTY(bool hasMetadata READ hasMetadata NOTIFY changed)
    Q_PROPERTY(bool hasSearch READ hasSearch NOTIFY changed)
    Q_PROPERTY(QString searchTitle READ searchTitle NOTIFY changed)

public:
    struct Dependencies
    {
        ApiCalls &calls;
        Credentials credentials;
        ApiWrapper &api;
        Clock &clock;
    };

    // The roles are what the screen's delegate reads.
    ListingController(QObject *parent, const Dependencies &dependencies, int pageSize,
                      std::vector<Role<ListingItemOut>> roles);

    PagedListModel<ListingItemOut> *items() { return &m_items; }
    DebouncedSearch *search() { return &m_search; }
    bool hasMetadata() const { return m_metadata->has_value(); }
    bool hasSearch() const { return hasMetadata() && (*m_metadata)->search; }
    QString searchTitle() const { return hasSearch() ? (*m_metadata)->search->title : QString(); }

    // Loads the metadata and then the first page. The search text stays.
    void initialize(ListingFilterValues filterValues = {});
    // Loads the first page again.
    void getListingItems();

private:
    using Page = Result<std::vector<ListingItemOut>>;

    Task<Page> fetch(PageRequest page);

    ApiWrapper &m_api;
    DefaultListingMetaDataClient m_metadataClient;
    DefaultListingClient m_listingClient;
    ListingFilterValues m_filterValues;
    Observed<std::optional<ListingMetadataOut>> m_metadata{this};
    bool m_reusesMetadata = false;
    DebouncedSearch m_search;
    PagedListModel<ListingItemOut> m_items;
};

// The failure's message, or a general one where a dialog has already given the reason.
QString listingFailureText(const ApiFailure &failure);
