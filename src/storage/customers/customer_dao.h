// The customer rows. The customers that come from here have no lists, and ids in place of their lookups' titles.
#pragma once

#include "domain/customers/customer_search.h"
#include "domain/customers/pos_customer.h"

class Connection;

namespace POSCustomerDAO {

std::optional<POSCustomer> getCustomerById(Connection &db, const QString &id);

// Enabled customers, by name.
std::vector<POSCustomer> search(Connection &db, const CustomerSearch &search, int pageSize);

// Only primary phones count.
bool checkCustomerPhoneExists(Connection &db, const QString &phone);

void insertOrUpdateList(Connection &db, const std::vector<POSCustomer> &customers);

// False, with nothing written, when the customer is not stored.
bool updateExistingCustomer(Connection &db, const POSCustomer &customer);
void setPrimaryPhone(Connection &db, const QString &id, const QString &phone);

} // namespace POSCustomerDAO
