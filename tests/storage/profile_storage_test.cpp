#include "support/storage/test_database.h"

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

POSProfileData profile(const QString &id)
{
    return {.posProfileId = id,
            .allowOnHoldTransactions = true,
            .maximumOnHoldTransactions = 3,
            .maxGrandTotalDiscountAmount = 49.5,
            .allowItemRateEditOnReturnInvoice = false,
            .deviceName = "Till 1",
            .currency = {"SAR", "SAR"},
            .itemGroupsRestrictedInReturn = {{"drugs", "Drugs"}},
            .receiptPrintFormat = "<p>{{total}}</p>",
            .taxes = {{"vat", "VAT", 5, false}, {"levy", "Levy", 1, false}},
            .paymentMethods = {{"cash", "Cash", true}, {"card", "Card", false}},
            .itemGroups = {{"Food", "Food"}},
            .customerGroups = {{"Retail", "Retail"}},
            .priceList = "Standard",
            .allowCouponUsage = true};
}

struct ProfileStorage : testing::Test, TestDatabase
{
    POSProfileSettingRepository profiles = controller.getPOSProfileRepository();
    POSLookupsRepository lookups = controller.getLookupsRepository();
};

TEST_F(ProfileStorage, ADownloadReplacesTheSettingsAndListsOfItsProfileOnly)
{
    EXPECT_EQ(resultOf(profiles.getProfileSettings("A")), std::nullopt);
    resultOf(profiles.savePOSProfileSetting(profile("A")));
    resultOf(profiles.savePOSProfileSetting(profile("B")));

    auto changed = profile("A");
    changed.deviceName.reset();
    changed.allowItemRateEditOnReturnInvoice.reset();
    changed.taxes = {{"vat", "VAT 15%", 15, true}};
    changed.paymentMethods[1].allowInReturns = true;
    changed.itemGroups.clear();
    resultOf(profiles.savePOSProfileSetting(changed));

    EXPECT_EQ(resultOf(profiles.getProfileSettings("A")), changed);
    EXPECT_EQ(resultOf(profiles.getProfileSettings("B")), profile("B"));
    EXPECT_THAT(rows("SELECT dbId FROM SalesTaxEntity WHERE posProfile = 'A'"), ElementsAre("1"));
    EXPECT_THAT(resultOf(lookups.getPOSProfileCustomerGroups("A")), ElementsAre(TitledItem{"Retail", "Retail"}));

    changed.itemGroupsRestrictedInReturn.clear();
    resultOf(profiles.savePOSProfileSetting(changed));
    EXPECT_EQ(resultOf(profiles.getProfileSettings("A")), changed);
}

TEST_F(ProfileStorage, TheDefaultCustomerIsStoredAndTheCurrencyByItsTitle)
{
    auto data = profile("A");
    data.currency = {"SAR", "Riyal"};
    data.defaultCustomer.emplace();
    data.defaultCustomer->id = "walk-in";
    data.defaultCustomer->title = "Walk-in";
    resultOf(profiles.savePOSProfileSetting(data));

    const auto stored = resultOf(profiles.getProfileSettings("A")).value();
    EXPECT_EQ(stored.defaultCustomer.value().title, "Walk-in");
    EXPECT_EQ(stored.currency, (TitledItem{"Riyal", "Riyal"}));
}

TEST_F(ProfileStorage, LookupsAccumulateWhileSalesPersonsAreReplaced)
{
    resultOf(
        lookups.saveLookups({.territories = {{"n", "North"}, {"s", "South"}}, .countries = {{"Egypt", "مصر", "eg"}}}));
    resultOf(lookups.saveLookups({.territories = {{"n", "Far north"}}, .countries = {{"Egypt", "مصر", "eg"}}}));
    EXPECT_THAT(resultOf(lookups.getTerritories()),
                ElementsAre(TitledItem{"s", "South"}, TitledItem{"n", "Far north"}));
    EXPECT_THAT(resultOf(lookups.getCountries()), ElementsAre(FieldsAre("Egypt", "مصر", "eg")));
    // A territory stored again takes the place of its row, while the other lists keep theirs.
    EXPECT_THAT(rows("SELECT dbId, id FROM POSTerritoryEntity ORDER BY dbId"), ElementsAre("2|s", "3|n"));
    EXPECT_THAT(rows("SELECT dbId FROM POSCountryEntity"), ElementsAre("1"));

    resultOf(profiles.saveSalesPersons({{"1", "Ali"}, {"2", "Huda"}}));
    resultOf(profiles.saveSalesPersons({{"2", "Huda S."}}));
    EXPECT_THAT(resultOf(profiles.getSalesPersons()), ElementsAre(TitledItem{"2", "Huda S."}));
}

TEST_F(ProfileStorage, UnitsWorkInAnUpgradedFileThatHoldsThemTwice)
{
    execute(
        "DROP INDEX index_UOMEntity_id; INSERT INTO UOMEntity (id, mustBeWholeNumber) VALUES ('Box', 0), ('Box', 0)");
    resultOf(lookups.saveLookups({.uoms = {{"Box", true}}}));
    EXPECT_EQ(resultOf(lookups.getUOMById("Box")), (UOMEntity{"Box", true}));
    EXPECT_EQ(resultOf(lookups.getUOMById("Kg")), std::nullopt);
}

TEST_F(ProfileStorage, EachListOfEachProfileHasItsOwnCursor)
{
    using enum MasterDataList;
    const auto cursors = controller.getMasterDataLoadStateDao();
    for (const auto &[list, cursor] : {std::pair{Items, "i"}, {Customers, "c"}, {ItemPrices, "p"}, {Templates, "t"}})
        resultOf(cursors.setCursor("A", list, cursor));
    resultOf(cursors.setCursor("A", Items, std::nullopt));

    EXPECT_THAT(rows("SELECT * FROM PosMasterDataLoadStateEntity"), ElementsAre("A|NULL|c|p|t"));
    EXPECT_EQ(resultOf(cursors.getCursor("A", ItemPrices)), "p");
    EXPECT_EQ(resultOf(cursors.getCursor("B", ItemPrices)), std::nullopt);
}

} // namespace
