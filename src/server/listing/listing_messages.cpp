/*
 * Binds a listing's metadata and its pages of items to their wire keys, and looks up an item's
 * properties and links by id. Metadata leads to filters, sort, search and qr; a page leads to
 * items, and each of these to its data, actions and links. Members that may stay at the struct's
 * own default go through defaulted(), the others through field().
 */
#include "server/listing/listing_messages.h"

#include "server/wire.h"

#include <algorithm>

namespace {

// Returns a copy, so the result stays valid after the records are gone. With duplicate ids the
// first wins. A missing id gives a default record with an empty id and empty texts, so callers
// need no null check but cannot tell it from a record that is itself empty.
template <typename Record>
Record firstWithId(const std::vector<Record> &records, const QString &id)
{
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? Record() : *found;
}

} // namespace

ListingItemPropertyOut ListingItemOut::property(const QString &propertyId) const
{
    return firstWithId(data, propertyId);
}

ListingItemLinkOut ListingItemOut::link(const QString &linkId) const
{
    return firstWithId(links, linkId);
}

void wireFields(Wire &wire, ListingFilterOut &filter)
{
    wire.field("type", filter.type);
    wire.field("id", filter.id);
    wire.field("title", filter.title);
    // The default is the one in the struct, which is true here and false for the two flags below.
    wire.defaulted("is_enabled", filter.isEnabled);
    wire.defaulted("is_searchable", filter.isSearchable);
    wire.defaulted("is_multiple", filter.isMultiple);
    // These four are optionals, so a bound or flag that was not given stays distinct from one that
    // was.
    wire.field("min_date_time", filter.minDateTime);
    wire.field("max_date_time", filter.maxDateTime);
    wire.field("date_only", filter.dateOnly);
    wire.field("time_only", filter.timeOnly);
    wire.defaulted("lookups", filter.lookups);
    wire.defaulted("initial_selections", filter.initialSelections);
    // No member takes this key, so a flag filter has no initial value to fall back on, unlike a
    // drop-down.
    wire.dropped<std::optional<bool>>("initial_flag_value");
}

void wireFields(Wire &wire, ListingSortOut &sort)
{
    wire.field("id", sort.id);
    wire.defaulted("lookups", sort.lookups);
}

void wireFields(Wire &wire, ListingMetadataOut &metadata)
{
    wire.defaulted("filters", metadata.filters);
    wire.field("sort", metadata.sort);
    wire.field("search", metadata.search);
    wire.field("qr", metadata.qr);
}

void wireFields(Wire &wire, ListingItemPropertyOut &property)
{
    wire.field("id", property.id);
    wire.field("title", property.title);
    wire.field("value", property.value);
    wire.field("display_value", property.displayValue);
}

void wireFields(Wire &wire, ListingItemLinkOut &link)
{
    wire.field("id", link.id);
    wire.field("title", link.title);
    wire.field("url", link.url);
}

void wireFields(Wire &wire, ListingItemOut &item)
{
    // The id may be missing here, while a property or link binds its own id as a plain field.
    wire.defaulted("id", item.id);
    wire.defaulted("data", item.data);
    wire.defaulted("actions", item.actions);
    wire.defaulted("links", item.links);
}

void wireFields(Wire &wire, ListingItemsOut &page)
{
    wire.defaulted("items", page.items);
}
