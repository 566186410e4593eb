// The site's customers: searching them, storing downloads, and mirroring the edits that the server has accepted.
#pragma once

#include "core/task.h"
#include "domain/customers/customer_search.h"
#include "domain/customers/pos_customer.h"

class POSDatabase;

class POSCustomerRepository
{
public:
    static constexpr int pageSize = 20;

    explicit POSCustomerRepository(POSDatabase &database) : m_database(database) {}

    // Enabled customers, by name.
    Task<std::vector<POSCustomer>> loadCustomerPage(CustomerSearch search) const;
    Task<QStringList> getPOSProfileCustomerGroups(QString posProfileId) const;

    // Also finds a disabled one.
    Task<std::optional<POSCustomer>> getCustomerById(QString id) const;

    // All or none. A phone list replaces the stored one; e-mail addresses, addresses and buyer ids are added.
    Task<> saveCustomers(std::vector<POSCustomer> customers) const;
    Task<> saveCustomer(POSCustomer customer) const;

    // As the primary phone.
    Task<bool> hasCustomerWithPhone(QString phone) const;

    // Rewrites a stored customer and its e-invoicing data, but not its phones, e-mail addresses and addresses.
    Task<> updateExistingCustomer(POSCustomer customer) const;

    // The number becomes the primary phone of a customer who has none.
    Task<> saveCustomerPhone(POSCustomer customer, QString phone) const;
    Task<> saveAddresses(std::vector<CustomerAddress> addresses) const;
    Task<> saveEmails(std::vector<POSCustomerEmail> emails) const;

    Task<> deleteCustomerAddress(QString customerId, QString addressId) const;
    Task<> deleteCustomerEmail(QString customerId, QString email) const;
    // Never clears the primary phone.
    Task<> deleteCustomerPhone(QString customerId, QString phone) const;

private:
    POSDatabase &m_database;
};
