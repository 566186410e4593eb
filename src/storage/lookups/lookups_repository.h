// The lists that the customer and item screens offer to choose from.
#pragma once

#include "core/task.h"
#include "core/titled_item.h"
#include "domain/customers/customer_address.h"
#include "domain/profile/lookups.h"

class POSDatabase;

struct POSLookups
{
    std::vector<TitledItem> territories;
    std::vector<TitledItem> customerTypes;
    std::vector<TitledItem> customerGroups;
    std::vector<TitledItem> itemGroups;
    std::vector<Country> countries;
    std::vector<ActiveIngredient> activeIngredients;
    std::vector<UOMEntity> uoms;
};

class POSLookupsRepository
{
public:
    explicit POSLookupsRepository(POSDatabase &database) : m_database(database) {}

    Task<std::vector<TitledItem>> getItemGroups() const;
    Task<std::vector<Country>> getCountries() const;
    Task<std::vector<TitledItem>> getAddressTypes() const;
    Task<std::vector<TitledItem>> getCustomerTypes() const;
    Task<std::vector<TitledItem>> getTerritories() const;
    Task<std::vector<ActiveIngredient>> getActiveIngredients() const;
    Task<std::vector<TitledItem>> getPOSProfileCustomerGroups(QString posProfile) const;
    Task<std::optional<UOMEntity>> getUOMById(QString id) const;

    // Adds, and puts a record stored again in the place of its row; it deletes no record that is not sent again.
    Task<> saveLookups(POSLookups lookups) const;

private:
    POSDatabase &m_database;
};
