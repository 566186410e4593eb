// How the server describes the listing of a business object, and the items that it lists.
#pragma once

#include "core/titled_item.h"

#include <QDateTime>
#include <QStringList>

#include <vector>

class Wire;

struct ListingFilterOut
{
    // "DropDown", "DateTime", "Equality" or "Flag". Any other kind is ignored.
    QString type;
    // The query key.
    QString id;
    QString title;
    bool isEnabled = true;
    bool isSearchable = false;
    bool isMultiple = false;
    std::optional<QDateTime> minDateTime;
    std::optional<QDateTime> maxDateTime;
    std::optional<bool> dateOnly;
    std::optional<bool> timeOnly;
    std::vector<LocalizedObject> lookups;
    QStringList initialSelections;
};

struct ListingSortOut
{
    std::optional<QString> id;
    std::vector<TitledItem> lookups;
};

struct ListingMetadataOut
{
    std::vector<ListingFilterOut> filters;
    std::optional<ListingSortOut> sort;
    // The query key of the search, and the hint of its field.
    std::optional<TitledItem> search;
    std::optional<LocalizedObject> qr;
};

struct ListingItemPropertyOut
{
    QString id;
    QString title;
    // Dates are ISO-8601 texts.
    std::optional<QString> value;
    std::optional<QString> displayValue;
};

struct ListingItemLinkOut
{
    QString id;
    QString title;
    QString url;
};

struct ListingItemOut
{
    // Empty when the server gives none.
    QString id;
    std::vector<ListingItemPropertyOut> data;
    std::vector<TitledItem> actions;
    std::vector<ListingItemLinkOut> links;

    // The first with that id, or an empty one.
    ListingItemPropertyOut property(const QString &propertyId) const;
    ListingItemLinkOut link(const QString &linkId) const;
};

struct ListingItemsOut
{
    std::vector<ListingItemOut> items;
};

void wireFields(Wire &wire, ListingFilterOut &filter);
void wireFields(Wire &wire, ListingSortOut &sort);
void wireFields(Wire &wire, ListingMetadataOut &metadata);
void wireFields(Wire &wire, ListingItemPropertyOut &property);
void wireFields(Wire &wire, ListingItemLinkOut &link);
void wireFields(Wire &wire, ListingItemOut &item);
void wireFields(Wire &wire, ListingItemsOut &page);
