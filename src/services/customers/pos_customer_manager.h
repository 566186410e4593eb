// Makes each change of a customer on the server, and then mirrors it in the local store.
#pragma once

#include "core/result.h"
#include "core/task.h"
#include "domain/customers/customer_balance.h"
#include "domain/customers/pos_customer.h"

class POSCustomerRepository;
class POSSession;

using BuyerIds = std::optional<std::vector<CustomerZatcaBuyersIds>>;

// A change that the server refuses is not stored, and one that cannot be stored is an error too. The text of an error
// is empty when the user has already been told. The manager must outlive its tasks.
class POSCustomerManager
{
public:
    explicit POSCustomerManager(std::shared_ptr<POSSession> session) : m_session(std::move(session)) {}

    // The customer must have a primary phone, and no stored customer the same one. It comes back as it was stored.
    Task<Result<POSCustomer>> addNewCustomer(POSCustomer customer, BuyerIds zatcaBuyerIds) const;
    // Only the VAT number and the buyer ids can be changed.
    Task<Result<>> updateCustomerDetails(POSCustomer customer) const;

    // Gives the id of the new address.
    Task<Result<QString>> createAddress(CustomerAddress address) const;
    Task<Result<>> updateCustomerAddress(CustomerAddress address) const;
    Task<Result<>> deleteCustomerAddress(QString customerId, QString addressId) const;
    Task<Result<>> createCustomerEmail(POSCustomerEmail email) const;
    Task<Result<>> deleteCustomerEmail(QString customerId, QString email) const;
    Task<Result<>> createCustomerPhone(POSCustomer customer, QString phone) const;
    Task<Result<>> deleteCustomerPhone(QString customerId, QString phone) const;

    // Absent when the server refuses or cannot be reached.
    Task<std::optional<POSCustomerBalance>> getCustomerBalance(QString customerId) const;

    // The stored record, if there is one. A copy on a screen, or the profile's default customer, may be older.
    Task<POSCustomer> latest(POSCustomer customer) const;

    // Adds to what the customer owes as far as this device knows, and gives the customer as stored.
    Task<POSCustomer> updateCustomerAfterTransaction(POSCustomer customer, double unpaidAmount) const;

private:
    POSCustomerRepository customers() const;
    Task<Result<>> mirror(QString customerId, Task<> write) const;

    std::shared_ptr<POSSession> m_session;
};
