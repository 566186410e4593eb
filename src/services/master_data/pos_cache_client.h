// The one place where the master-data download writes into the local database.
#pragma once

#include "core/task.h"
#include "storage/database_controller.h"
#include "storage/profile/load_state_dao.h"

struct CustomerOut;
struct ItemOut;
struct ItemPriceOut;
struct MasterDataOut;
struct POSProfileData;
struct POSSerial;
struct TemplateOut;

// Errors of the database reach the caller. It must outlive its tasks.
class POSCacheClient
{
public:
    explicit POSCacheClient(const POSDatabaseController &db) : m_db(db) {}

    Task<std::optional<QString>> getNextPageId(QString posProfileId, MasterDataList list) const;
    Task<> setNextPageId(QString posProfileId, MasterDataList list, std::optional<QString> cursor) const;

    // The lookups and the sales persons. The settings and the serials may have to wait for the items.
    Task<> setMasterDataToCache(MasterDataOut data) const;
    Task<bool> hasSettings(QString posProfileId) const;
    Task<> setSettingsToCache(POSProfileData settings) const;
    // Skips those whose item is not stored.
    Task<> setSerialsToCache(std::vector<POSSerial> serials) const;

    Task<> setMasterItemDataToCache(std::vector<ItemOut> items) const;
    Task<> setMasterItemPriceToCache(std::vector<ItemPriceOut> prices) const;
    Task<> setMasterTemplatesToCache(std::vector<TemplateOut> templates) const;
    Task<> setMasterCustomerDataToCache(std::vector<CustomerOut> customers) const;

    // After a download, ahead of the cashier's first look-up.
    void prepareLookups() const { m_db.prepareLookups(); }

private:
    POSDatabaseController m_db;
};
