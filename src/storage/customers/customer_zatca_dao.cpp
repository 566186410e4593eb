/*
 * Keeps e-invoicing data in two tables: a configuration row for each customer, and buyer ids in
 * rows of their own, tied to it by customerId. Saving writes the configurations, then merges the
 * buyer ids by typeCode; replacing clears the buyer ids before it saves.
 */
#include "storage/customers/customer_zatca_dao.h"

#include "storage/key_index.h"

namespace {

const Table<CustomerZatcaConfig> configTable("CustomerZatcaConfig", {COLUMN(customerId),
                                                                     COLUMN(addressId),
                                                                     {"vat", &CustomerZatcaConfig::vatNumber}});
const KeyIndex configByCustomer("CustomerZatcaConfig", "customerId");

const Table<CustomerZatcaBuyersIds> buyerIdTable("ZatcaBuyerId", {COLUMN(customerId), COLUMN(typeCode),
                                                                  COLUMN(typeName), COLUMN(value)});
const KeyIndex buyerIdByCustomer("ZatcaBuyerId", "customerId");

} // namespace

std::optional<CustomerZatcaConfig> CustomerZatcaConfigDAO::getZatcaConfigByCustomerId(Connection &db,
                                                                                      const QString &customerId)
{
    auto config = configTable.selectOne(db, "WHERE " + configByCustomer.equals(db), customerId);
    // Without a configuration row, buyer ids are not looked for.
    if (config)
        config->buyerIds =
            buyerIdTable.select(db, "WHERE " + buyerIdByCustomer.equals(db) + " ORDER BY dbId", customerId);
    return config;
}

void CustomerZatcaConfigDAO::insertOrUpdateList(Connection &db, const std::vector<CustomerZatcaConfig> &configs)
{
    configByCustomer.saveAll(db, configTable, configs, &CustomerZatcaConfig::customerId);

    const auto findKind = "SELECT dbId FROM ZatcaBuyerId WHERE " + buyerIdByCustomer.equals(db) + " AND typeCode = ?2";
    for (const auto &config : configs) {
        // Works on a copy, because the configuration's customerId overrides whatever the buyer id
        // carries.
        for (auto buyerId : config.buyerIds) {
            buyerId.customerId = config.customerId;
            // With kinds A and B stored, a configuration that lists B and C updates B, inserts C
            // and leaves A. A kind listed twice ends with the later value.
            if (const auto stored = db.value<qint64>(findKind, buyerId.customerId, buyerId.typeCode))
                buyerIdTable.updateAt(db, *stored, buyerId);
            else
                buyerIdTable.insert(db, buyerId);
        }
    }
}

void CustomerZatcaConfigDAO::replace(Connection &db, const CustomerZatcaConfig &config)
{
    // With the old rows gone, an empty list leaves the customer no buyer ids.
    db.execute("DELETE FROM ZatcaBuyerId WHERE " + buyerIdByCustomer.equals(db), config.customerId);
    insertOrUpdateList(db, {config});
}
