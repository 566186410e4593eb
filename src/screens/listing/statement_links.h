// The links of a listed customer, and how they are made to ask for one company.
#pragma once

#include "server/listing/listing_messages.h"

std::optional<ListingItemLinkOut> statementLinkOf(const ListingItemOut &customer);

// The documents that are offered beside the statement.
std::vector<ListingItemLinkOut> extraLinksOf(const ListingItemOut &customer);

// Sets "company" in the JSON object of the parameter "filters". Nothing when that holds anything else, since a report
// without its other filters could be another customer's.
std::optional<QString> replaceCompanyInLink(const QString &link, const QString &company);
