// The settings of the POS profiles, and the sales persons.
#pragma once

#include "core/task.h"
#include "domain/profile/pos_profile_data.h"

class POSDatabase;

class POSProfileSettingRepository
{
public:
    explicit POSProfileSettingRepository(POSDatabase &database) : m_database(database) {}

    // Absent for a profile that was never downloaded.
    Task<std::optional<POSProfileData>> getProfileSettings(QString posProfileId) const;

    // Also stores the default customer, and replaces the profile's lists and this device's return-restricted groups.
    Task<> savePOSProfileSetting(POSProfileData data) const;

    Task<std::vector<TitledItem>> getSalesPersons() const;
    // Replaces the list.
    Task<> saveSalesPersons(std::vector<TitledItem> persons) const;

private:
    POSDatabase &m_database;
};
