// The customers' further phones and e-mail addresses, and their postal addresses.
#pragma once

#include "domain/customers/pos_customer.h"

#include <QStringList>

class Connection;

struct POSCustomerPhoneEntity : POSCustomerPhone
{
    QString customerId;
};

// Several customers may share a number.
namespace POSCustomerPhoneDAO {

std::vector<POSCustomerPhoneEntity> getForCustomers(Connection &db, const QStringList &customerIds);
void insertOrUpdate(Connection &db, const QString &customerId, const QString &phone);
void replacePhones(Connection &db, const QString &customerId, const std::vector<POSCustomerPhone> &phones);
void deleteCustomerPhone(Connection &db, const QString &customerId, const QString &phone);

} // namespace POSCustomerPhoneDAO

// An e-mail address belongs to the customer for whom it was saved last.
namespace POSCustomerEmailDAO {

std::vector<POSCustomerEmail> getForCustomers(Connection &db, const QStringList &customerIds);
void insertOrUpdateList(Connection &db, const std::vector<POSCustomerEmail> &emails);
void deleteCustomerEmail(Connection &db, const QString &customerId, const QString &email);

} // namespace POSCustomerEmailDAO

// So does an address id. A country is read with its id in place of its title.
namespace CustomerAddressDAO {

std::vector<CustomerAddress> getForCustomers(Connection &db, const QStringList &customerIds);
// Throws for an address without an id.
void insertOrUpdateList(Connection &db, const std::vector<CustomerAddress> &addresses);
void deleteCustomerAddress(Connection &db, const QString &customerId, const QString &addressId);

} // namespace CustomerAddressDAO
