// From the server's answer about a POS profile to the settings that are stored.
#pragma once

#include "domain/master_data/master_data_out.h"

// Throws when the receipt or the pick-slip template cannot be decoded.
POSProfileData toProfileData(const QString &posProfileId, const MasterDataOut &data);
