// What a sale has to pass before it is stored.
#pragma once

#include "components/sale/sale_context.h"

// That the payments are possible, and enough for this customer.
ValidationError checkPayments(const SalesTransactionViewModel &sale, TransactionType type);

// An item whose return needs a right of its own.
bool hasRestrictedItem(const SalesTransactionViewModel &sale);

// That the discount is within its limit and the items may be returned, or else that the user has the right to go on.
// It may ask for a supervisor's code.
Task<ValidationError> checkLimits(SalePtr sale, TransactionType type, RightsChecker *rights);
