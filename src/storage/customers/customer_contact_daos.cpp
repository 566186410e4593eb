/*
 * Reads and writes three tables of contact rows: phones, e-mail addresses and postal addresses.
 * Each read takes a list of customer ids and returns the rows of all these customers together, for
 * the caller to split by customerId. What counts as the same row differs: a phone by customer and
 * number, an e-mail by its address alone, a postal address by its id alone. Nothing here opens a
 * transaction, so that is left to the caller.
 */
#include "storage/customers/customer_contact_daos.h"

#include "storage/key_index.h"

namespace {

// The ids arrive as one JSON array in ?1, so the statement's text is the same for one customer or
// twenty.
constexpr auto ofCustomers = "WHERE customerId IN (SELECT value FROM json_each(?1)) ORDER BY dbId";

// The file's index on the customer id narrows the search for a number down to a few rows.
const Table<POSCustomerPhoneEntity> phoneTable("POSCustomerPhoneEntity", {COLUMN(customerId), COLUMN(phone)},
                                               {.columns = {"customerId", "phone"}, .isIndexed = false});

const Table<POSCustomerEmail> emailTable("POSCustomerEmailEntity", {COLUMN(customerId), COLUMN(email)});
// The key leaves out the customer, so saving a known address for another customer moves it there
// instead of storing it twice.
const KeyIndex byEmail("POSCustomerEmailEntity", "email");

// Only the country's id and code are stored. The id stands in for the title until CustomerRecords
// looks the country up, and a null code is read as an empty one.
const Table<CustomerAddress> addressTable(
    "CustomerAddressEntity",
    {
        COLUMN(addressId),
        COLUMN(customerId),
        {"countryId", FIELD(country.id),
         [](CustomerAddress &address, const QString &id) { address.country.id = address.country.title = id; }},
        COLUMN(city),
        COLUMN(area),
        COLUMN(addressType),
        COLUMN(addressTitle),
        COLUMN(addressLine1),
        COLUMN(addressLine2),
        {"countryCode", [](const CustomerAddress &address) { return std::optional(address.country.code); },
         [](CustomerAddress &address, const std::optional<QString> &code) {
             address.country.code = code.value_or("");
         }},
        COLUMN(buildingNumber),
        COLUMN(postalCode),
    });
const KeyIndex addressById("CustomerAddressEntity", "addressId");
const KeyIndex addressByCustomer("CustomerAddressEntity", "customerId");

} // namespace

std::vector<POSCustomerPhoneEntity> POSCustomerPhoneDAO::getForCustomers(Connection &db, const QStringList &customerIds)
{
    return phoneTable.select(db, ofCustomers, customerIds);
}

void POSCustomerPhoneDAO::insertOrUpdate(Connection &db, const QString &customerId, const QString &phone)
{
    phoneTable.save(db, {{phone}, customerId});
}

// The old rows go first, so an empty list leaves the customer no further phones. With A and B
// stored, a list of B and C leaves B and C.
void POSCustomerPhoneDAO::replacePhones(Connection &db, const QString &customerId,
                                        const std::vector<POSCustomerPhone> &phones)
{
    db.execute("DELETE FROM POSCustomerPhoneEntity WHERE customerId = ?1", customerId);
    for (const auto &[phone] : phones)
        insertOrUpdate(db, customerId, phone);
}

void POSCustomerPhoneDAO::deleteCustomerPhone(Connection &db, const QString &customerId, const QString &phone)
{
    db.execute("DELETE FROM POSCustomerPhoneEntity WHERE customerId = ?1 AND phone = ?2", customerId, phone);
}

std::vector<POSCustomerEmail> POSCustomerEmailDAO::getForCustomers(Connection &db, const QStringList &customerIds)
{
    return emailTable.select(db, ofCustomers, customerIds);
}

void POSCustomerEmailDAO::insertOrUpdateList(Connection &db, const std::vector<POSCustomerEmail> &emails)
{
    byEmail.saveAll(db, emailTable, emails, &POSCustomerEmail::email);
}

void POSCustomerEmailDAO::deleteCustomerEmail(Connection &db, const QString &customerId, const QString &email)
{
    db.execute("DELETE FROM POSCustomerEmailEntity WHERE customerId = ?1 AND email = ?2", customerId, email);
}

std::vector<CustomerAddress> CustomerAddressDAO::getForCustomers(Connection &db, const QStringList &customerIds)
{
    return addressTable.select(db, "WHERE " + addressByCustomer.isAnyOf(db) + " ORDER BY dbId", customerIds);
}

void CustomerAddressDAO::insertOrUpdateList(Connection &db, const std::vector<CustomerAddress> &addresses)
{
    addressById.saveAll(db, addressTable, addresses, &CustomerAddress::addressId);
}

void CustomerAddressDAO::deleteCustomerAddress(Connection &db, const QString &customerId, const QString &addressId)
{
    // The customer is checked as well as the address id, so an address that has since been saved
    // for another customer stays.
    db.execute("DELETE FROM CustomerAddressEntity WHERE " + addressById.equals(db) + " AND customerId = ?2", addressId,
               customerId);
}
