// Which half of a sale the user does: making out the order, taking the money, or both.
#pragma once

#include "core/result.h"

struct POSProfile;

enum class SalesOperationMode { SimplePOS, Cashier, Sales, CashierAndSales };

// Fails for a user who has neither role on a profile that separates them.
Result<SalesOperationMode> getOperationMode(const POSProfile &profile);
