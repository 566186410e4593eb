// Large catalogues made from a seed, for measuring the client.
#pragma once

#include "sandbox/shop/shop.h"

namespace sandbox {

// Adds GEN-000001 and so on. Every 100 of them bring 150 barcodes, 60 batches and 20 serials.
// The first barcode of the nth is barcodeNumber(1'000'000 + n).
void generateItems(Shop &shop, int count, unsigned seed);

void generateCustomers(Shop &shop, int count, unsigned seed);

} // namespace sandbox
