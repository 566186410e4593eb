// The customer side of a transaction screen: choosing, finding, creating and editing customers, and their balances.
#pragma once

#include "domain/customers/customer_search.h"
#include "domain/transactions/transaction_type.h"
#include "services/customers/pos_customer_manager.h"

// What the customer forms offer to choose from.
struct CustomerLookups
{
    std::vector<TitledItem> territories;
    std::vector<TitledItem> customerGroups;
    std::vector<TitledItem> customerTypes;
    std::vector<TitledItem> addressTypes;
    std::vector<Country> countries;
};

// A value that must outlive its tasks: make it a member of the controller that starts them, and give a dialog a copy.
class CustomerService
{
public:
    CustomerService(std::shared_ptr<POSSession> session, TransactionType transactionType);

    POSSession &session() const { return *m_session; }
    bool isOnline() const;
    std::optional<POSCustomer> defaultCustomer() const;
    // In upper case.
    QString defaultCountryCode() const;

    // Empty until reload().
    const CustomerLookups &lookups() const { return m_lookups; }
    Task<> reload();

    Task<std::optional<POSCustomer>> getCustomerById(QString id) const;
    // The stored record, if there is one: a copy on a screen may be older.
    Task<POSCustomer> latest(POSCustomer customer) const { return m_manager.latest(std::move(customer)); }
    // Among the profile's customer groups.
    Task<std::vector<POSCustomer>> loadCustomerPage(int offset, QString text, CustomerFilters filters = {}) const;

    // None of these fires TransactionChangedEvent.
    void setSelectedCustomer(std::optional<POSCustomer> customer) const;
    // Leaves a selected customer as it is.
    void setDefaultCustomer() const;
    Task<> setCustomerWithBalance(POSCustomer customer) const;

    // The selected customer's balance. It stays empty when the server refuses or cannot be reached.
    Task<> setCustomerBalance() const;
    // What the customer owes according to the server, or 0 when it does not say.
    Task<double> getCustomerBalance(QString customerId) const;
    // Once for each submitted transaction. Online, its record's `balanceAfter` must have been set.
    Task<> updateCustomerBalanceAfterTransaction() const;

    // Selects the new customer. The caller shows the error, unless its text is empty.
    Task<ValidationError> createCustomer(POSCustomer customer, BuyerIds zatcaBuyerIds) const;

    // These tell the user themselves why they failed. All but the first refuse while the transaction is offline.
    Task<bool> updateCustomer(POSCustomer customer) const;
    Task<std::optional<QString>> createAddress(CustomerAddress address) const;
    Task<bool> updateCustomerAddress(CustomerAddress address) const;
    Task<bool> deleteCustomerAddress(QString customerId, QString addressId) const;
    Task<bool> createCustomerEmail(POSCustomerEmail email) const;
    Task<bool> deleteCustomerEmail(QString customerId, QString email) const;
    Task<bool> createCustomerPhone(POSCustomer customer, QString phone) const;
    Task<bool> deleteCustomerPhone(QString customerId, QString phone) const;

private:
    Task<bool> mayEdit() const;
    bool succeeded(const Result<> &outcome) const;
    POSCustomerBalance offlineBalanceOf(const POSCustomer &customer) const;

    std::shared_ptr<POSSession> m_session;
    TransactionType m_transactionType;
    POSCustomerManager m_manager;
    CustomerLookups m_lookups;
};
