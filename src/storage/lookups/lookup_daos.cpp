/*
 * Ties each lookup table that the profiles share to the record fields its columns fill. The
 * objects hold no connection: a caller passes one with every call, and reads and inserts use the
 * column lists given here.
 */
#include "storage/lookups/lookup_daos.h"

namespace {

LookupDAO<TitledItem> titledList(const char *table)
{
    return {table, {COLUMN(id), COLUMN(title)}};
}

} // namespace

const LookupDAO<TitledItem> territoryDAO = titledList("POSTerritoryEntity");
const LookupDAO<TitledItem> customerTypeDAO = titledList("POSCustomerTypeEntity");
const LookupDAO<TitledItem> customerGroupDAO = titledList("POSCustomerGroupEntity");
const LookupDAO<TitledItem> itemGroupDAO = titledList("POSItemGroupEntity");
const LookupDAO<TitledItem> addressTypeDAO = titledList("AddressTypeEntity");
const LookupDAO<TitledItem> restrictedItemDAO = titledList("POSItemGroupRestrictedReturnEntity");
const LookupDAO<TitledItem> salesPersonDAO = titledList("POSSalesPersonEntity");
const LookupDAO<Country> countryDAO("POSCountryEntity", {COLUMN(id), COLUMN(title), COLUMN(code)});
// The group is spelled out because its column, groupId, has another name than the field.
const LookupDAO<ActiveIngredient>
    posDrugActiveIngredientDAO("POSDrugActiveIngredientEntity",
                               {COLUMN(id), COLUMN(title), {"groupId", &ActiveIngredient::group}});
const LookupDAO<UOMEntity> unitOfMeasurementsDAO("UOMEntity", {COLUMN(id), COLUMN(mustBeWholeNumber)});
