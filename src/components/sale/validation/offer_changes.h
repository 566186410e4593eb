// Tells the server which offers the cashier has ticked or unticked.
#pragma once

#include "core/task.h"

class SaleContext;

// Sends nothing and gives false unless the transaction has its invoice id and some offer's tick has changed. Then what
// the server said of the transaction no longer holds. Ends once the server's refusals, if any, have been shown and
// dismissed, and gives whether the transaction is still the same one, to be validated again.
Task<bool> sendOfferChanges(SaleContext &context);
