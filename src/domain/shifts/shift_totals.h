// What a shift's payment methods should hold after its sales, returns and payment entries.
#pragma once

#include "domain/shifts/shift_models.h"
#include "domain/transactions/payment_entry.h"
#include "domain/transactions/pos_transaction.h"

// The method with its expected closing amount.
POSShiftAmount calculateTotalInShiftForPaymentMethod(POSShiftAmount method, const std::vector<POSPaymentEntry> &entries,
                                                     const std::vector<POSTransaction> &transactions);

// The profile with the expected closing amount of each of its methods.
POSProfile calculateShiftAmounts(POSProfile profile, const std::vector<POSPaymentEntry> &entries,
                                 const std::vector<POSTransaction> &transactions);

// The quantities sold, less those returned.
double totalSoldItems(const std::vector<POSTransaction> &transactions);

Money totalClosingAmounts(const std::vector<POSShiftAmount> &methods);
Money expectedTotalClosingAmounts(const std::vector<POSShiftAmount> &methods);

// False for a user who leaves the money to a cashier, and so has no drawer to count.
bool handlesCash(const POSProfile &profile);
