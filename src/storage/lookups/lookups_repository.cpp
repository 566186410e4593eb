/*
 * Hands each query to the database as a read job, and the saving as a write job, in which the DAOs
 * work on the connection that the job is given. The shared lists come whole and in row id order,
 * so a record stored again moves to the end of its list.
 */
#include "storage/lookups/lookups_repository.h"

#include "storage/database.h"
#include "storage/lookups/lookup_daos.h"
#include "storage/profile/profile_list_daos.h"

Task<std::vector<TitledItem>> POSLookupsRepository::getItemGroups() const
{
    return m_database.read([](Connection &db) { return itemGroupDAO.getAll(db); });
}

Task<std::vector<Country>> POSLookupsRepository::getCountries() const
{
    return m_database.read([](Connection &db) { return countryDAO.getAll(db); });
}

Task<std::vector<TitledItem>> POSLookupsRepository::getAddressTypes() const
{
    return m_database.read([](Connection &db) { return addressTypeDAO.getAll(db); });
}

Task<std::vector<TitledItem>> POSLookupsRepository::getCustomerTypes() const
{
    return m_database.read([](Connection &db) { return customerTypeDAO.getAll(db); });
}

Task<std::vector<TitledItem>> POSLookupsRepository::getTerritories() const
{
    return m_database.read([](Connection &db) { return territoryDAO.getAll(db); });
}

Task<std::vector<ActiveIngredient>> POSLookupsRepository::getActiveIngredients() const
{
    return m_database.read([](Connection &db) { return posDrugActiveIngredientDAO.getAll(db); });
}

// Reads the profile's own list, not the shared customer groups that saveLookups stores. The id is
// captured by value because the parameter is gone once this function has returned.
Task<std::vector<TitledItem>> POSLookupsRepository::getPOSProfileCustomerGroups(QString posProfile) const
{
    return m_database.read([posProfile](Connection &db) { return posProfileCustomerGroupDAO.get(db, posProfile); });
}

// Empty when no unit has the id; where a file holds the unit twice, the row with the highest row
// id answers.
Task<std::optional<UOMEntity>> POSLookupsRepository::getUOMById(QString id) const
{
    return m_database.read([id](Connection &db) { return unitOfMeasurementsDAO.getById(db, id); });
}

// With A, B and C stored, sending B leaves A, C, B. An id sent twice in one list ends up as its
// later record, since the delete before each insert takes the earlier one away, and an empty list
// changes nothing. Address types are not among what is saved here.
Task<> POSLookupsRepository::saveLookups(POSLookups lookups) const
{
    return m_database.write([lookups = std::move(lookups)](Connection &db) {
        territoryDAO.insertOrReplace(db, lookups.territories);
        customerTypeDAO.insertOrReplace(db, lookups.customerTypes);
        customerGroupDAO.insertOrReplace(db, lookups.customerGroups);
        itemGroupDAO.insertOrReplace(db, lookups.itemGroups);
        countryDAO.insertOrReplace(db, lookups.countries);
        posDrugActiveIngredientDAO.insertOrReplace(db, lookups.activeIngredients);
        unitOfMeasurementsDAO.insertOrReplace(db, lookups.uoms);
    });
}
