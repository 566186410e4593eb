// The wire form of what invoices, orders and quotations have in common.
#pragma once

#include "sandbox/operations/records.h"
#include "sandbox/shop/approvals.h"

namespace sandbox {

// Each of these gives the shared keys; an operation adds its own.
Json pricedJson(const Call &call, const Sale &sale);
Json pricedLineJson(const Call &call, const Sale &sale, const SaleLine &line);
Json detailsJson(const Call &call, const Sale &sale);
Json detailsLineJson(const Call &call, const SaleLine &line);
Json rowJson(const Call &call, const Sale &sale, const Named &status);

// The sale is null for an offer that is only being looked at.
Json offerJson(const Call &call, const Offer &offer, const Sale *sale);
Json approvalJson(const Call &call, const std::optional<Block> &block);

// The keys that every search has, followed by the given ones.
Fields searchQuery(const Fields &more = {});
// The sales of that kind that pass the query's search text and approval filters, in its order.
std::vector<const Sale *> searchSales(const Call &call, Sale::Kind kind);

void checkCurrency(const Shop &shop, const Json &currency);
// The first of a request's "sales_persons"; empty for none.
std::string salesPersonOf(const Shop &shop, const Json &salesPersons);

} // namespace sandbox
