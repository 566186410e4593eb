// Turns the values of a listing's filters into the parameters of its query.
#pragma once

#include "server/listing/listing_messages.h"

#include <map>
#include <variant>

// The ids of a "DropDown", or the value of a "DateTime", an "Equality" or a "Flag".
using ListingFilterValue = std::variant<QStringList, QDateTime, QString, bool>;
// By filter id.
using ListingFilterValues = std::map<QString, ListingFilterValue>;

// Query keys with their texts, in the order in which they were first set.
class ListParams
{
public:
    using Entry = std::pair<QString, QStringList>;

    void set(const QString &key, const QStringList &texts);
    bool contains(const QString &key) const;
    const std::vector<Entry> &entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

// Only what the metadata declares, and is not empty, is sent. A "DropDown" without a value has its initial selections.
// Throws for a value of another kind than its filter, as leaving it out would list more than was asked for.
ListParams getListParams(const ListingMetadataOut &metadata, const ListingFilterValues &values,
                         const QString &searchText = {});
