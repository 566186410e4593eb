// The one row of limits, switches and print formats that each POS profile has.
#pragma once

#include "domain/profile/pos_profile_data.h"

class Connection;

// The lists and the default customer lie in other tables, and are left empty here.
struct POSProfileSettingsEntity : POSProfileData
{
    std::optional<QString> defaultCustomerId;
};

namespace POSProfileSettingsDAO {

std::optional<POSProfileSettingsEntity> getById(Connection &db, const QString &posProfileId);
void saveProfileData(Connection &db, const POSProfileData &data);

} // namespace POSProfileSettingsDAO
