/*
 * Puts a profile together from its settings row, default customer and lists, and takes it apart
 * again into the same tables when it is saved, each in a single job on one connection. The sales
 * persons are a list apart, read and replaced whole whatever the profile.
 */
#include "storage/profile/profile_setting_repository.h"

#include "storage/customers/customer_records.h"
#include "storage/database.h"
#include "storage/lookups/lookup_daos.h"
#include "storage/profile/profile_list_daos.h"
#include "storage/profile/profile_settings_dao.h"

Task<std::optional<POSProfileData>> POSProfileSettingRepository::getProfileSettings(QString posProfileId) const
{
    return m_database.read([posProfileId](Connection &db) -> std::optional<POSProfileData> {
        auto data = POSProfileSettingsDAO::getById(db, posProfileId);
        // Without a settings row the profile counts as absent, and neither its customer nor its
        // lists are looked up.
        if (!data)
            return std::nullopt;
        // The settings row holds just the customer's id, so the record is fetched by it.
        if (data->defaultCustomerId)
            data->defaultCustomer = CustomerRecords::getById(db, *data->defaultCustomerId);
        data->taxes = salesTaxDAO.get(db, posProfileId);
        data->paymentMethods = paymentMethodDAO.get(db, posProfileId);
        data->itemGroups = posProfileItemGroupDAO.get(db, posProfileId);
        data->customerGroups = posProfileCustomerGroupDAO.get(db, posProfileId);
        // Read without the profile's id, as the table holds one list for the device.
        data->itemGroupsRestrictedInReturn = restrictedItemDAO.getAll(db);
        return data;
    });
}

Task<> POSProfileSettingRepository::savePOSProfileSetting(POSProfileData data) const
{
    return m_database.write([data = std::move(data)](Connection &db) {
        // Without a default customer no customer record is touched, and the settings row gets no
        // customer id.
        if (data.defaultCustomer)
            CustomerRecords::save(db, {*data.defaultCustomer});
        POSProfileSettingsDAO::saveProfileData(db, data);
        // A record whose id is missing from the new list is deleted for this profile alone, and an
        // empty list clears the profile's.
        paymentMethodDAO.replace(db, data.posProfileId, data.paymentMethods);
        salesTaxDAO.replace(db, data.posProfileId, data.taxes);
        posProfileItemGroupDAO.replace(db, data.posProfileId, data.itemGroups);
        posProfileCustomerGroupDAO.replace(db, data.posProfileId, data.customerGroups);
        // Clears the whole table first, so saving profile B after A leaves B's groups for both.
        restrictedItemDAO.replace(db, data.itemGroupsRestrictedInReturn);
    });
}

Task<std::vector<TitledItem>> POSProfileSettingRepository::getSalesPersons() const
{
    return m_database.read([](Connection &db) { return salesPersonDAO.getAll(db); });
}

// The old list is deleted before the new one is stored, so an empty one leaves no sales persons.
Task<> POSProfileSettingRepository::saveSalesPersons(std::vector<TitledItem> persons) const
{
    return m_database.write([persons = std::move(persons)](Connection &db) { salesPersonDAO.replace(db, persons); });
}
