/*
 * Puts whole customers together from their tables and takes them apart again for saving. Reading
 * fetches the customer rows first, then the contacts of all of them at once, and hands each
 * customer its own; e-invoicing data and lookups are read customer by customer. Saving writes the
 * customer rows before what belongs to them. No transaction is opened here, so a save is whole
 * only if the caller wraps it in one.
 */
#include "storage/customers/customer_records.h"

#include "core/lists.h"
#include "core/logging.h"
#include "storage/customers/customer_contact_daos.h"
#include "storage/customers/customer_dao.h"
#include "storage/customers/customer_zatca_dao.h"
#include "storage/lookups/lookup_daos.h"

namespace {

struct Contacts
{
    std::vector<POSCustomerPhoneEntity> phones;
    std::vector<POSCustomerEmail> emails;
    std::vector<CustomerAddress> addresses;
};

Contacts contactsOf(Connection &db, const QStringList &customerIds)
{
    return {.phones = POSCustomerPhoneDAO::getForCustomers(db, customerIds),
            .emails = POSCustomerEmailDAO::getForCustomers(db, customerIds),
            .addresses = CustomerAddressDAO::getForCustomers(db, customerIds)};
}

// The contact lists are set even when they are empty, so a customer read here and saved again
// replaces the stored phones with what was read.
POSCustomer assembled(Connection &db, POSCustomer customer, const Contacts &contacts)
{
    const auto isOwn = [&](const auto &row) { return row.customerId == customer.id; };
    const auto phones = filtered(contacts.phones, isOwn);
    // Copying the rows as plain POSCustomerPhone drops their customerId.
    customer.mobileNumbers.emplace(phones.begin(), phones.end());
    customer.emails = filtered(contacts.emails, isOwn);
    customer.addresses = filtered(contacts.addresses, isOwn);
    customer.zatcaConfig = CustomerZatcaConfigDAO::getZatcaConfigByCustomerId(db, customer.id);

    // A country that is not found keeps its stored code, with the id as its title. The type falls
    // back likewise, while a group or territory takes the result as it is and becomes empty.
    for (auto &address : *customer.addresses)
        address.country = countryDAO.getById(db, address.country.id).value_or(address.country);
    customer.customerType = customerTypeDAO.getById(db, customer.customerType.id).value_or(customer.customerType);
    if (customer.customerGroup)
        customer.customerGroup = customerGroupDAO.getById(db, customer.customerGroup->id);
    if (customer.territory)
        customer.territory = territoryDAO.getById(db, customer.territory->id);
    return customer;
}

} // namespace

std::optional<POSCustomer> CustomerRecords::getById(Connection &db, const QString &id)
{
    // Contacts are read only once the row is found.
    return POSCustomerDAO::getCustomerById(db, id).transform(
        [&](const POSCustomer &row) { return assembled(db, row, contactsOf(db, {id})); });
}

std::vector<POSCustomer> CustomerRecords::search(Connection &db, const CustomerSearch &search, int pageSize)
{
    const auto rows = POSCustomerDAO::search(db, search, pageSize);
    const auto contacts = contactsOf(db, mapTexts(rows, &POSCustomer::id));
    makeLogger("POS Customer Repository")
        .info(QString("Got %1 phones, %2 emails, and %3 addresses")
                  .arg(contacts.phones.size())
                  .arg(contacts.emails.size())
                  .arg(contacts.addresses.size()));
    return mapL(rows, [&](const POSCustomer &row) { return assembled(db, row, contacts); });
}

void CustomerRecords::save(Connection &db, const std::vector<POSCustomer> &customers)
{
    POSCustomerDAO::insertOrUpdateList(db, customers);

    std::vector<POSCustomerEmail> emails;
    std::vector<CustomerAddress> addresses;
    std::vector<CustomerZatcaConfig> configs;
    // An absent list leaves the stored rows alone; an empty one deletes the phones but changes
    // nothing in the other tables. Phones are saved under customer.id, while e-mails, addresses
    // and configurations go under the customerId they carry, which must be filled in beforehand.
    for (const auto &customer : customers) {
        if (customer.mobileNumbers)
            POSCustomerPhoneDAO::replacePhones(db, customer.id, *customer.mobileNumbers);
        if (customer.emails)
            std::ranges::copy(*customer.emails, std::back_inserter(emails));
        if (customer.addresses)
            std::ranges::copy(*customer.addresses, std::back_inserter(addresses));
        if (customer.zatcaConfig)
            configs.push_back(*customer.zatcaConfig);
    }
    POSCustomerEmailDAO::insertOrUpdateList(db, emails);
    CustomerAddressDAO::insertOrUpdateList(db, addresses);
    CustomerZatcaConfigDAO::insertOrUpdateList(db, configs);
}
