// What the server's draft invoice makes of a cart.
#pragma once

#include "core/result.h"
#include "core/task.h"
#include "domain/cart/pos_cart.h"

class POSSession;
struct DraftInvoiceOut;
struct POSProfileData;

// The stored twins of the invoice's items, in their order. Fails when one is missing.
Task<Result<std::vector<POSItem>>> localItemsOf(std::shared_ptr<POSSession> session,
                                                std::shared_ptr<const DraftInvoiceOut> invoice);

// What the server does not answer with, from the line that it was sent.
void takeFromSentLine(CartLine &line, const CartLine &sent, double serverRate);

// A line for each of the invoice's items, of which `localItems` has the stored twins in the same order. The first ones
// answer the lines that were sent; any further ones were added by offers.
std::vector<CartLine> validatedLines(const DraftInvoiceOut &invoice, const std::vector<POSItem> &localItems,
                                     const std::vector<CartLinePtr> &sentLines, const POSProfileData &profile);

// As magnitudes: the server answers a return with negative figures.
FetchedTotals validatedTotals(const DraftInvoiceOut &invoice);
