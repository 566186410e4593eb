#include "services/master_data/pos_cache_client.h"

#include "core/background.h"
#include "core/lists.h"
#include "domain/master_data/item_price_out.h"
#include "domain/master_data/master_data_out.h"
#include "domain/master_data/template_out.h"
#include "storage/customers/customer_repository.h"
#include "storage/items/item_repository.h"
#include "storage/lookups/lookups_repository.h"
#include "storage/profile/profile_setting_repository.h"

namespace {

// The server chooses the size of a page, so even converting and freeing one stays off the UI thread.
template <typename Out, typename Record = decltype(Out().toDomainModel())>
Task<std::vector<Record>> toDomainModels(std::vector<Out> page)
{
    // This lives in the coroutine frame, as `page` does, so the lambda's references to both stay
    // valid while the coroutine is suspended.
    std::vector<Record> records;
    // The exchange leaves `page` empty and makes the old contents a temporary of the lambda, so
    // they are freed on the background thread. Otherwise they would last until the coroutine frame
    // is destroyed.
    co_await runInBackground([&] { records = mapL(std::exchange(page, {}), &Out::toDomainModel); });
    co_return records;
}

} // namespace

Task<std::optional<QString>> POSCacheClient::getNextPageId(QString posProfileId, MasterDataList list) const
{
    return m_db.getMasterDataLoadStateDao().getCursor(std::move(posProfileId), list);
}

Task<> POSCacheClient::setNextPageId(QString posProfileId, MasterDataList list, std::optional<QString> cursor) const
{
    return m_db.getMasterDataLoadStateDao().setCursor(std::move(posProfileId), list, std::move(cursor));
}

Task<> POSCacheClient::setMasterDataToCache(MasterDataOut data) const
{
    // The two saves are awaited one after the other. An exception from the lookups leaves the
    // sales persons unwritten, and one from the sales persons comes after the lookups were saved.
    co_await m_db.getLookupsRepository().saveLookups({
        .territories = data.lookups.territories,
        .customerTypes = data.lookups.customerTypes,
        .customerGroups = data.lookups.customerGroups,
        .itemGroups = data.lookups.itemGroups,
        .countries = data.countries,
        .activeIngredients = data.activeIngredients,
        .uoms = data.uoms,
    });
    co_await m_db.getPOSProfileRepository().saveSalesPersons(data.salesPersons);
}

Task<bool> POSCacheClient::hasSettings(QString posProfileId) const
{
    co_return (co_await m_db.getPOSProfileRepository().getProfileSettings(posProfileId)).has_value();
}

Task<> POSCacheClient::setSettingsToCache(POSProfileData settings) const
{
    return m_db.getPOSProfileRepository().savePOSProfileSetting(std::move(settings));
}

Task<> POSCacheClient::setSerialsToCache(std::vector<POSSerial> serials) const
{
    return m_db.getPOSItemRepository().saveSerials(std::move(serials));
}

Task<> POSCacheClient::setMasterItemDataToCache(std::vector<ItemOut> items) const
{
    // The inner await ends before the save is called, so a conversion that throws stores nothing
    // of its page. Prices, templates and customers follow the same pattern.
    co_await m_db.getPOSItemRepository().saveItems(co_await toDomainModels(std::move(items)));
}

Task<> POSCacheClient::setMasterItemPriceToCache(std::vector<ItemPriceOut> prices) const
{
    co_await m_db.getPOSItemRepository().saveItemPrices(co_await toDomainModels(std::move(prices)));
}

Task<> POSCacheClient::setMasterTemplatesToCache(std::vector<TemplateOut> templates) const
{
    co_await m_db.getPOSItemRepository().saveTemplates(co_await toDomainModels(std::move(templates)));
}

Task<> POSCacheClient::setMasterCustomerDataToCache(std::vector<CustomerOut> customers) const
{
    co_await m_db.getCustomerRepository().saveCustomers(co_await toDomainModels(std::move(customers)));
}
