// Tells the server which offers the cashier has ticked or unticked.
#pragma once

#include "core/task.h"

class SaleContext;

// For a transaction that has its invoice id. Ends once the server's refusals, if any, have been shown and dismissed.
Task<> sendOfferChanges(const SaleContext &context);
