/*
 * Reduces the filter values that a user chose to the query texts that the listing's metadata
 * allows. getListParams() walks the declared filters, not the values, so a value whose id no
 * filter declares is ignored. textsOf() turns one value into texts by the filter's type, and an
 * empty result keeps the key out of the query.
 */
#include "server/listing/listing_filters.h"

#include <algorithm>

namespace {

QStringList selectedLookups(const ListingFilterOut &filter, QStringList ids)
{
    // Works on its own copy and keeps the order: with lookups A and B, the ids B, X become just B.
    ids.removeIf([&](const QString &id) {
        return std::ranges::none_of(filter.lookups, [&](const LocalizedObject &lookup) { return lookup.id == id; });
    });
    return ids;
}

QStringList textsOf(const ListingFilterOut &filter, const ListingFilterValues &values)
{
    const auto found = values.find(filter.id);
    const ListingFilterValue *value = found == values.end() ? nullptr : &found->second;
    // Comes before the test for a missing value because only a drop-down has a fallback. A value
    // that is present but empty does not fall back: it sends nothing.
    if (filter.type == "DropDown")
        return selectedLookups(filter, value ? std::get<QStringList>(*value) : filter.initialSelections);
    if (!value)
        return {};
    // std::get throws std::bad_variant_access when the value holds another kind than the filter's
    // type.
    if (filter.type == "DateTime")
        return {std::get<QDateTime>(*value).toString(Qt::ISODateWithMs)};
    // False is sent as a text too; only a missing value leaves the flag out.
    if (filter.type == "Flag")
        return {std::get<bool>(*value) ? "true" : "false"};
    if (filter.type == "Equality" && !std::get<QString>(*value).isEmpty())
        return {std::get<QString>(*value)};
    return {};
}

} // namespace

void ListParams::set(const QString &key, const QStringList &texts)
{
    // Replaces in place: setting a, b and then a again leaves a first, with its new texts.
    if (const auto found = std::ranges::find(m_entries, key, &Entry::first); found != m_entries.end())
        found->second = texts;
    else
        m_entries.emplace_back(key, texts);
}

bool ListParams::contains(const QString &key) const
{
    return std::ranges::find(m_entries, key, &Entry::first) != m_entries.end();
}

ListParams getListParams(const ListingMetadataOut &metadata, const ListingFilterValues &values,
                         const QString &searchText)
{
    ListParams params;
    // Set first, so the search leads the query. A filter with the same id would replace its text
    // but keep its place.
    if (metadata.search && !searchText.isEmpty())
        params.set(metadata.search->id, {searchText});
    for (const ListingFilterOut &filter : metadata.filters) {
        if (const QStringList texts = textsOf(filter, values); !texts.isEmpty())
            params.set(filter.id, texts);
    }
    return params;
}
