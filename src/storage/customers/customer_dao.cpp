/*
 * Maps customer rows to POSCustomer and builds the search over them. Group, type and territory are
 * stored as bare ids, and reading puts the id in the title too, for CustomerRecords to replace. A
 * search gathers its conditions and their arguments in one Conditions object, then reads one page
 * with them. Contact lists and e-invoicing data are not loaded here, though the search text is
 * also looked for in their tables.
 */
#include "storage/customers/customer_dao.h"

#include "core/logging.h"
#include "storage/conditions.h"

namespace {

// For a lookup that a customer may lack: an empty field is written as null, and a null leaves the
// field as it was, which is empty in a new customer. A stored G1 is read as id G1 with title G1.
Column<POSCustomer> lookupColumn(const char *name, std::optional<TitledItem> POSCustomer::*field)
{
    return {name,
            [field](const POSCustomer &customer) {
                return (customer.*field).transform([](const auto &lookup) { return lookup.id; });
            },
            [field](POSCustomer &customer, const std::optional<QString> &id) {
                if (id)
                    customer.*field = {*id, *id};
            }};
}

const Table<POSCustomer> customerTable(
    "POSCustomerEntity",
    {
        COLUMN(id),
        COLUMN(title),
        COLUMN(disabled),
        {"primaryPhone", &POSCustomer::phone},
        {"primaryEmail", &POSCustomer::email},
        COLUMN(profilePicturePath),
        lookupColumn("customerGroupId", &POSCustomer::customerGroup),
        {"customerTypeId", [](const POSCustomer &customer) { return std::optional(customer.customerType.id); },
         [](POSCustomer &customer, const std::optional<QString> &id) {
             // The type is not optional, so a null becomes an empty id and title.
             customer.customerType = {id.value_or(""), id.value_or("")};
         }},
        lookupColumn("territoryId", &POSCustomer::territory),
        COLUMN(nationalId),
        {"totalUnpaid", &POSCustomer::totalUnpaidAmountOffline},
        COLUMN(creditLimit),
        COLUMN(notes),
        COLUMN(cardNumber),
    },
    {.columns = {"id"}});

// One argument serves all eight comparisons, and one match is enough. A null phone or e-mail
// matches nothing but does not stop the others.
void addText(Conditions &conditions, const QString &text)
{
    if (text.isEmpty())
        return;
    const auto like = " LIKE " + conditions.parameter(likeContaining(text));
    // A subquery, unlike a join, does not list a customer once for every matching row.
    const auto hasRowIn = [&](const std::string &table, const std::string &column) {
        return "id IN (SELECT customerId FROM " + table + " WHERE " + column + like + ')';
    };
    conditions.add(joined({"id" + like, "title" + like, "primaryPhone" + like, "primaryEmail" + like,
                           hasRowIn("POSCustomerEmailEntity", "email"), hasRowIn("POSCustomerPhoneEntity", "phone"),
                           hasRowIn("CustomerZatcaConfig", "vat"), hasRowIn("ZatcaBuyerId", "value")},
                          " OR "));
}

// The column goes into the SQL as it stands, so it must be a fixed name and never typed text. The
// text itself is passed as an argument.
void addFilter(Conditions &conditions, const std::string &column, const QString &text)
{
    if (!text.isEmpty())
        conditions.add(column + " LIKE " + conditions.parameter(likeContaining(text)));
}

} // namespace

std::optional<POSCustomer> POSCustomerDAO::getCustomerById(Connection &db, const QString &id)
{
    return customerTable.selectOne(db, "WHERE id = ?1", id);
}

std::vector<POSCustomer> POSCustomerDAO::search(Connection &db, const CustomerSearch &search, int pageSize)
{
    Conditions conditions;
    conditions.add("disabled = 0");
    addText(conditions, search.text);
    if (!search.customerGroups.isEmpty())
        conditions.addIsAnyOf("customerGroupId", search.customerGroups);
    addFilter(conditions, "id", search.filters.id);
    addFilter(conditions, "title", search.filters.title);
    addFilter(conditions, "primaryPhone", search.filters.primaryPhone);
    addFilter(conditions, "primaryEmail", search.filters.primaryEmail);

    const auto logger = makeLogger("POS Customer Repository");
    logger.info(conditions.text());
    logger.info("Arguments: " + conditions.arguments());
    // Names repeat, and paging needs one order.
    return conditions.selectPage(db, customerTable, "title, dbId", search.offset, pageSize);
}

// Whether a row came back is the answer, not its value. The number must match exactly, and
// disabled customers count too.
bool POSCustomerDAO::checkCustomerPhoneExists(Connection &db, const QString &phone)
{
    return db.value<bool>("SELECT 1 FROM POSCustomerEntity WHERE primaryPhone = ?1", phone).has_value();
}

void POSCustomerDAO::insertOrUpdateList(Connection &db, const std::vector<POSCustomer> &customers)
{
    customerTable.saveAll(db, customers);
}

bool POSCustomerDAO::updateExistingCustomer(Connection &db, const POSCustomer &customer)
{
    return customerTable.update(db, customer);
}

// An unknown id changes no row.
void POSCustomerDAO::setPrimaryPhone(Connection &db, const QString &id, const QString &phone)
{
    db.execute("UPDATE POSCustomerEntity SET primaryPhone = ?2 WHERE id = ?1", id, phone);
}
