// Whole customers, read from and written to their six tables inside the caller's operation.
#pragma once

#include "domain/customers/customer_search.h"
#include "domain/customers/pos_customer.h"

class Connection;

// A type or a country that the lookups lack has its id as its title; such a group or territory is left out.
namespace CustomerRecords {

std::optional<POSCustomer> getById(Connection &db, const QString &id);
std::vector<POSCustomer> search(Connection &db, const CustomerSearch &search, int pageSize);

// A phone list replaces the stored one. E-mail addresses, addresses and buyer ids are added to those stored.
void save(Connection &db, const std::vector<POSCustomer> &customers);

} // namespace CustomerRecords
