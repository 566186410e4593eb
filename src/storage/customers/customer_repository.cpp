/*
 * Runs each customer operation as one job of POSDatabase, a read or a write, and leaves the SQL to
 * CustomerRecords or the DAOs. The job runs on the database's worker thread inside a transaction,
 * so the statements of one lambda succeed or fail together. The lambdas own their arguments, since
 * they may run after the method has returned. A job can be run again when the look-ups fail, so a
 * lambda must not use up what it captured or change anything but the database.
 */
#include "storage/customers/customer_repository.h"

#include "core/lists.h"
#include "storage/customers/customer_contact_daos.h"
#include "storage/customers/customer_dao.h"
#include "storage/customers/customer_records.h"
#include "storage/customers/customer_zatca_dao.h"
#include "storage/database.h"
#include "storage/profile/profile_list_daos.h"

Task<std::vector<POSCustomer>> POSCustomerRepository::loadCustomerPage(CustomerSearch search) const
{
    return m_database.read([=](Connection &db) { return CustomerRecords::search(db, search, pageSize); });
}

// Returns only the ids, which are what a search compares with customerGroupId.
Task<QStringList> POSCustomerRepository::getPOSProfileCustomerGroups(QString posProfileId) const
{
    return m_database.read(
        [=](Connection &db) { return mapTexts(posProfileCustomerGroupDAO.get(db, posProfileId), &TitledItem::id); });
}

Task<std::optional<POSCustomer>> POSCustomerRepository::getCustomerById(QString id) const
{
    return m_database.read([=](Connection &db) { return CustomerRecords::getById(db, id); });
}

Task<> POSCustomerRepository::saveCustomers(std::vector<POSCustomer> customers) const
{
    return m_database.write(
        [customers = std::move(customers)](Connection &db) { CustomerRecords::save(db, customers); });
}

Task<> POSCustomerRepository::saveCustomer(POSCustomer customer) const
{
    return saveCustomers({std::move(customer)});
}

Task<bool> POSCustomerRepository::hasCustomerWithPhone(QString phone) const
{
    return m_database.read([=](Connection &db) { return POSCustomerDAO::checkCustomerPhoneExists(db, phone); });
}

// The update runs first and its result decides, so no e-invoicing rows are written for a customer
// who is not stored. Without a configuration, the stored one stays.
Task<> POSCustomerRepository::updateExistingCustomer(POSCustomer customer) const
{
    return m_database.write([=](Connection &db) {
        // The server was sent the whole list of buyer ids, so one that was cleared must not come back from here.
        if (POSCustomerDAO::updateExistingCustomer(db, customer) && customer.zatcaConfig)
            CustomerZatcaConfigDAO::replace(db, *customer.zatcaConfig);
    });
}

// The customer passed in decides, not the stored row, so it must be up to date. Without a primary
// phone, 0501 becomes it; once the customer has that, 0502 goes to the further phones.
Task<> POSCustomerRepository::saveCustomerPhone(POSCustomer customer, QString phone) const
{
    return m_database.write([=](Connection &db) {
        if (customer.hasPrimaryPhone())
            POSCustomerPhoneDAO::insertOrUpdate(db, customer.id, phone);
        else
            POSCustomerDAO::setPrimaryPhone(db, customer.id, phone);
    });
}

// One address without an id throws, which fails the whole list.
Task<> POSCustomerRepository::saveAddresses(std::vector<CustomerAddress> addresses) const
{
    return m_database.write([=](Connection &db) { CustomerAddressDAO::insertOrUpdateList(db, addresses); });
}

Task<> POSCustomerRepository::saveEmails(std::vector<POSCustomerEmail> emails) const
{
    return m_database.write([=](Connection &db) { POSCustomerEmailDAO::insertOrUpdateList(db, emails); });
}

Task<> POSCustomerRepository::deleteCustomerAddress(QString customerId, QString addressId) const
{
    return m_database.write(
        [=](Connection &db) { CustomerAddressDAO::deleteCustomerAddress(db, customerId, addressId); });
}

Task<> POSCustomerRepository::deleteCustomerEmail(QString customerId, QString email) const
{
    return m_database.write([=](Connection &db) { POSCustomerEmailDAO::deleteCustomerEmail(db, customerId, email); });
}

Task<> POSCustomerRepository::deleteCustomerPhone(QString customerId, QString phone) const
{
    return m_database.write([=](Connection &db) { POSCustomerPhoneDAO::deleteCustomerPhone(db, customerId, phone); });
}
