/*
 * Saves profiles, lookup lists, sales persons and download cursors through the repositories of a
 * test database, then reads them back through the same repositories or as raw rows. The cases tell
 * apart the saves that replace what was stored, as for a profile's lists and the sales persons,
 * from those that add to it, as for the lookups. Raw row ids show whether a row was kept, renewed
 * or removed, so the expected ids depend on the order of the saves in a test.
 */
#include "support/storage/test_database.h"

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

// The currency has the same text as id and title because only its title is stored, and the pair
// read back holds that title twice. With any other id here, comparing a stored profile with this
// one would fail.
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

// Bases are built before members, so the database is there when the repositories are taken from
// the controller.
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
    // Values that were set by the first save and are absent from the second must read back as
    // absent, not as the old ones.
    changed.deviceName.reset();
    changed.allowItemRateEditOnReturnInvoice.reset();
    changed.taxes = {{"vat", "VAT 15%", 15, true}};
    changed.paymentMethods[1].allowInReturns = true;
    changed.itemGroups.clear();
    resultOf(profiles.savePOSProfileSetting(changed));

    EXPECT_EQ(resultOf(profiles.getProfileSettings("A")), changed);
    EXPECT_EQ(resultOf(profiles.getProfileSettings("B")), profile("B"));
    // The first save of A gives its two taxes the row ids 1 and 2, and B takes the next ones.
    // Finding 1 alone means that the levy was removed and the VAT row was updated in place, since
    // a row inserted anew would have an id past those of B.
    EXPECT_THAT(rows("SELECT dbId FROM SalesTaxEntity WHERE posProfile = 'A'"), ElementsAre("1"));
    // Both profiles hold this group and A was saved twice, so a single item shows that neither B's
    // row nor a second copy comes along.
    EXPECT_THAT(resultOf(lookups.getPOSProfileCustomerGroups("A")), ElementsAre(TitledItem{"Retail", "Retail"}));

    // An emptied list must clear the stored rows too, rather than pass for a list that was not
    // sent.
    changed.itemGroupsRestrictedInReturn.clear();
    resultOf(profiles.savePOSProfileSetting(changed));
    EXPECT_EQ(resultOf(profiles.getProfileSettings("A")), changed);
}

TEST_F(ProfileStorage, TheDefaultCustomerIsStoredAndTheCurrencyByItsTitle)
{
    auto data = profile("A");
    // Id and title differ here so that the test can see which of the two is kept.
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
    // Each list saved with two rows, then with the first of them alone and changed.
    const auto titled = [](const char *title) { return std::vector<TitledItem>{{"a", title}, {"b", "B"}}; };
    // A unit has no title, so its change between the two saves is the flag for whole numbers.
    const auto lists = [&](const char *title, bool whole) {
        return POSLookups{.territories = titled(title),
                          .customerTypes = titled(title),
                          .customerGroups = titled(title),
                          .itemGroups = titled(title),
                          .countries = {{"a", title, "aa"}, {"b", "B", "bb"}},
                          .activeIngredients = {{"a", title, "g"}, {"b", "B", "g"}},
                          .uoms = {{"a", whole}, {"b", false}}};
    };
    resultOf(lookups.saveLookups(lists("A", false)));
    auto again = lists("A2", true);
    for (auto *list : {&again.territories, &again.customerTypes, &again.customerGroups, &again.itemGroups})
        list->pop_back();
    again.countries.pop_back();
    again.activeIngredients.pop_back();
    again.uoms.pop_back();
    resultOf(lookups.saveLookups(again));

    // A row stored again takes the place of its row under a new row id; the row that was not sent stays.
    for (const auto &[table, changed, expected] : std::vector<std::tuple<std::string, std::string, QStringList>>{
             {"POSTerritoryEntity", "title", {"2|b|B", "3|a|A2"}},
             {"POSCustomerTypeEntity", "title", {"2|b|B", "3|a|A2"}},
             {"POSCustomerGroupEntity", "title", {"2|b|B", "3|a|A2"}},
             {"POSItemGroupEntity", "title", {"2|b|B", "3|a|A2"}},
             {"POSCountryEntity", "title", {"2|b|B", "3|a|A2"}},
             {"POSDrugActiveIngredientEntity", "title", {"2|b|B", "3|a|A2"}},
             {"UOMEntity", "mustBeWholeNumber", {"2|b|0", "3|a|1"}},
         })
        EXPECT_EQ(rows("SELECT dbId, id, " + changed + " FROM " + table + " ORDER BY dbId"), expected) << table;
    // The countries come in the order of their row ids, so the one saved again, now row 3, follows
    // the untouched row 2.
    EXPECT_THAT(resultOf(lookups.getCountries()), ElementsAre(FieldsAre("b", "B", "bb"), FieldsAre("a", "A2", "aa")));
    EXPECT_EQ(resultOf(lookups.getUOMById("a")), (UOMEntity{"a", true}));

    resultOf(profiles.saveSalesPersons({{"1", "Ali"}, {"2", "Huda"}}));
    // Unlike a lookup, a sales person who is missing from the new list is gone: 1 is dropped and 2
    // has its new name.
    resultOf(profiles.saveSalesPersons({{"2", "Huda S."}}));
    EXPECT_THAT(resultOf(profiles.getSalesPersons()), ElementsAre(TitledItem{"2", "Huda S."}));
}

TEST_F(ProfileStorage, UnitsWorkInAnUpgradedFileThatHoldsThemTwice)
{
    // Without the index the table accepts two rows of one id.
    execute(
        "DROP INDEX index_UOMEntity_id; INSERT INTO UOMEntity (id, mustBeWholeNumber) VALUES ('Box', 0), ('Box', 0)");
    resultOf(lookups.saveLookups({.uoms = {{"Box", true}}}));
    // Saving must work without that index, and the read must not return a leftover row with the
    // old flag.
    EXPECT_EQ(resultOf(lookups.getUOMById("Box")), (UOMEntity{"Box", true}));
    EXPECT_EQ(resultOf(lookups.getUOMById("Kg")), std::nullopt);
}

TEST_F(ProfileStorage, EachListOfEachProfileHasItsOwnCursor)
{
    using enum MasterDataList;
    const auto cursors = controller.getMasterDataLoadStateDao();
    for (const auto &[list, cursor] : {std::pair{Items, "i"}, {Customers, "c"}, {ItemPrices, "p"}, {Templates, "t"}})
        resultOf(cursors.setCursor("A", list, cursor));
    // Clearing one cursor must leave the other three of the profile as they are.
    resultOf(cursors.setCursor("A", Items, std::nullopt));

    // The four lists share one row per profile, with a column for each, so the calls above must
    // update that row instead of adding others.
    EXPECT_THAT(rows("SELECT * FROM PosMasterDataLoadStateEntity"), ElementsAre("A|NULL|c|p|t"));
    EXPECT_EQ(resultOf(cursors.getCursor("A", ItemPrices)), "p");
    // A profile without a row gives no cursor, just as a cleared one does, and is not an error.
    EXPECT_EQ(resultOf(cursors.getCursor("B", ItemPrices)), std::nullopt);
}

} // namespace
