// A made-up catalogue of any size. Every 100 items have 100 prices, 150 barcodes, 60 batches and 20 serials.
#pragma once

#include "domain/items/pos_item.h"

class POSItemRepository;

// It mixes disabled, sold-out and service items, expired batches and delivered serials. Prices are in "Retail".
namespace ItemCatalogue {

std::vector<TitledItem> groups();
POSItem item(int number);
// Whether the item is on sale and needs neither a batch nor a serial, so that a scan adds it to the cart at once and
// every search shows it.
bool isPlain(const POSItem &item);

// Saves the items from 0 up to `count` a page at a time, and like a download not in the order of their codes.
void store(const POSItemRepository &repository, int count);

} // namespace ItemCatalogue
