// What the server's draft invoice makes of a cart.
#pragma once

#include "domain/cart/pos_cart.h"

struct DraftInvoiceOut;
struct POSProfileData;

// A line for each of the invoice's items, of which `localItems` has the stored twins in the same order. The first ones
// answer the lines that were sent; any further ones were added by offers.
std::vector<CartLine> validatedLines(const DraftInvoiceOut &invoice, const std::vector<POSItem> &localItems,
                                     const std::vector<CartLinePtr> &sentLines, const POSProfileData &profile);

// As magnitudes: the server answers a return with negative figures.
FetchedTotals validatedTotals(const DraftInvoiceOut &invoice);
