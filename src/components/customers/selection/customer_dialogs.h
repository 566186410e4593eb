// The three dialogs in which a customer is found, created and completed. Each call ends when its dialog has closed.
#pragma once

#include "services/customers/customer_service.h"

// The customer chosen in the search, as its list read them, or nothing when it was dismissed.
Task<std::optional<POSCustomer>> pickCustomer(CustomerService service, std::optional<POSCustomer> current);

// As stored once the search has closed: the chosen customer, or the current one when nobody was chosen.
Task<std::optional<POSCustomer>> showSearchDialog(CustomerService service, std::optional<POSCustomer> current);

// True when a customer was created, who is then the open transaction's.
Task<bool> addCustomer(CustomerService service);

// What is changed there reaches the open transaction only when this is its customer.
Task<> showCustomerDetails(CustomerService service, POSCustomer customer);
