/*
 * Defines the lists kept per profile, each keyed by its id column together with posProfile, so
 * that two profiles can hold the same id.
 */
#include "storage/profile/profile_list_daos.h"

namespace {

// The id goes under the table's own column name and the title is not stored: {"G1", "Group 1"}
// comes back as {"G1", "G1"}. The setter assigns only the TitledItem part of a row, so its
// posProfile is not touched.
ProfileListDAO<TitledItem> groupList(const char *table, const char *idColumn)
{
    const auto setId = [](TitledItem &group, const QString &id) { group = {id, id}; };
    return {table, idColumn, {{idColumn, &TitledItem::id, setId}, COLUMN(posProfile)}};
}

} // namespace

const ProfileListDAO<POSPaymentMethod> paymentMethodDAO("POSPaymentMethodEntity", "id",
                                                        {COLUMN(id), COLUMN(title), COLUMN(allowInReturns),
                                                         COLUMN(posProfile)});
const ProfileListDAO<SalesTax> salesTaxDAO("SalesTaxEntity", "id",
                                           {COLUMN(id), COLUMN(title), COLUMN(rate), COLUMN(isIncluded),
                                            COLUMN(posProfile)});
const ProfileListDAO<TitledItem> posProfileItemGroupDAO = groupList("POSProfileItemGroupEntity", "itemGroup");
const ProfileListDAO<TitledItem> posProfileCustomerGroupDAO =
    groupList("POSProfileCustomerGroupEntity", "customerGroup");
