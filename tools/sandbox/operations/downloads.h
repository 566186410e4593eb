// The paged lists of master data, and the work that can be done before a client asks for them.
#pragma once

#include "sandbox/shop/shop.h"

namespace sandbox {

// Zips the items from that revision on, in English. A download then gets these packages in place of their pages.
void packItems(Shop &shop, int firstRevision = 1, size_t itemsPerFile = 1000, size_t filesPerPackage = 10);

// Writes the price pages of a first download, so that timing one measures the client alone.
void preparePages(Shop &shop);

} // namespace sandbox
