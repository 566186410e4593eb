// The customers' e-invoicing data: one configuration each, with at most one buyer id of each kind.
#pragma once

#include "domain/customers/pos_customer.h"

class Connection;

namespace CustomerZatcaConfigDAO {

std::optional<CustomerZatcaConfig> getZatcaConfigByCustomerId(Connection &db, const QString &customerId);

// Stored buyer ids of the kinds that a configuration does not list stay. The customers must be stored.
void insertOrUpdateList(Connection &db, const std::vector<CustomerZatcaConfig> &configs);

// Leaves the customer with just this configuration's buyer ids.
void replace(Connection &db, const CustomerZatcaConfig &config);

} // namespace CustomerZatcaConfigDAO
