// The lists that all POS profiles on this device share, each keyed by the server's id.
#pragma once

#include "core/titled_item.h"
#include "domain/customers/customer_address.h"
#include "domain/profile/lookups.h"
#include "storage/table.h"

// Some upgraded files have no unique index on the units' ids and hold a unit twice, so nothing here relies on one.
template <typename Record>
class LookupDAO
{
public:
    LookupDAO(const std::string &table, std::initializer_list<Column<Record>> columns)
        : m_table(table, columns, {.columns = {"id"}, .isIndexed = false}),
          m_deleteAll("DELETE FROM " + table),
          m_deleteById("DELETE FROM " + table + " WHERE id = ?1")
    {}

    std::vector<Record> getAll(Connection &db) const { return m_table.select(db, "ORDER BY rowid"); }

    std::optional<Record> getById(Connection &db, const QString &id) const
    {
        return m_table.selectOne(db, "WHERE id = ?1 ORDER BY rowid DESC LIMIT 1", id);
    }

    // A record whose id is stored takes the place of that row (of each, in a file that holds it twice) instead of
    // updating it, and so comes under a new row id, after the others. Stored records that are not among these stay:
    // customers and items may still refer to them by id.
    void insertOrReplace(Connection &db, const std::vector<Record> &records) const
    {
        for (const auto &record : records) {
            db.execute(m_deleteById, record.id);
            m_table.insert(db, record);
        }
    }

    void replace(Connection &db, const std::vector<Record> &records) const
    {
        db.execute(m_deleteAll);
        m_table.saveAll(db, records);
    }

private:
    Table<Record> m_table;
    std::string m_deleteAll;
    std::string m_deleteById;
};

extern const LookupDAO<TitledItem> territoryDAO;
extern const LookupDAO<TitledItem> customerTypeDAO;
extern const LookupDAO<TitledItem> customerGroupDAO;
extern const LookupDAO<TitledItem> itemGroupDAO;
extern const LookupDAO<TitledItem> addressTypeDAO;
extern const LookupDAO<TitledItem> restrictedItemDAO;
extern const LookupDAO<TitledItem> salesPersonDAO;
extern const LookupDAO<Country> countryDAO;
extern const LookupDAO<ActiveIngredient> posDrugActiveIngredientDAO;
extern const LookupDAO<UOMEntity> unitOfMeasurementsDAO;
