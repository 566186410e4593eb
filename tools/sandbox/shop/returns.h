// What can still be given back of an invoice, in goods and in money.
#pragma once

#include "sandbox/shop/shop.h"

namespace sandbox {

// The invoice's lines, less what has been returned. Those returned in full are left out.
std::vector<SaleLine> returnableLines(const Shop &shop, const Sale &invoice);

// The requested lines at the prices they were sold for. Refuses more than can be returned.
std::vector<SaleLine> returnedLines(const Shop &shop, const Sale &invoice, const std::vector<SaleLine> &requested);

// What was paid for the invoice and has not been refunded.
double refundLimit(const Shop &shop, const Sale &invoice);

} // namespace sandbox
