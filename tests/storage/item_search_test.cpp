#include "core/lists.h"
#include "storage/items/item_search_dao.h"
#include "support/base/captured_log.h"
#include "support/domain/samples.h"
#include "support/storage/item_catalogue.h"
#include "support/storage/item_view_query.h"
#include "support/storage/test_database.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum ItemColumn;

namespace {

struct ItemSearches : testing::Test, TestDatabase
{
    std::vector<SearchItemResult> find(std::vector<Filter> filters, SearchMode mode = SearchMode::Standard)
    {
        return resultOf(items.searchItems({.filters = filters, .itemGroups = {sampleItem().itemGroup}, .mode = mode}));
    }

    // The ids found in the catalogue's groups and those of the sample, and what was logged meanwhile.
    std::pair<QStringList, std::string> searchLogged(const QString &text)
    {
        const CapturedLog log;
        auto groups = ItemCatalogue::groups();
        groups.push_back(sampleItem().itemGroup);
        const auto found = resultOf(items.searchItems({.filters = standardFilters(text), .itemGroups = groups}));
        return {mapTexts(found, [](auto &hit) { return hit.item.id; }), log.text().toStdString()};
    }

    const POSItemRepository items = controller.getPOSItemRepository();
};

TEST_F(ItemSearches, FindWhatTheItemViewFindsBeforeAndAfterTheirTextsAreIndexed)
{
    // Enough for pages within the first items, which are searched in a way of their own, across their end and beyond.
    ItemCatalogue::store(items, 1200);
    // Arabic, and a letter whose capital LIKE takes for another.
    std::vector others{ItemCatalogue::item(1203), ItemCatalogue::item(1205), ItemCatalogue::item(1207)};
    others[0].title = "شراب الباراسيتامول للأطفال";
    others[1].title = "كريم ÉCLAT للبشرة";
    others[2].title = "Crème éclat";
    others[2].barcodes = {"٦٢٨٠٠٠١"};
    // A whole text as short as those searched for.
    others[0].brand = "Ab";
    // Small letters that the index folds all the same.
    others[1].title += " 500\u00b5g \u03c2";
    resultOf(items.saveItems(others));
    struct Case
    {
        std::vector<Filter> filters;
        SearchMode mode = SearchMode::Standard;
        bool findsAny = true;
    };
    const Case cases[]{
        {{}},
        {standardFilters("SYRUP")},
        {standardFilters("item-00001")},
        // Every run of which half of the item codes hold.
        {standardFilters("Item-")},
        {standardFilters("cosmetics")},
        {standardFilters("cream to keep")},
        // A title that few items have, whose rarest runs also let through items with other titles.
        {standardFilters(ItemCatalogue::item(57).title)},
        {standardFilters("6290000000004")},
        {standardFilters("lot-%A")},
        {standardFilters("SN-______-1")},
        {standardFilters("الباراسيتامول")},
        {standardFilters("ÉCLAT")},
        {standardFilters("٦٢٨")},
        {standardFilters("renamed")},
        {{{Title, "crème"}, {Brand, "bra"}}, SearchMode::Basic},
        // Too short to be runs: at the start, the middle and the end of texts, and the whole of one.
        {standardFilters("sy")},
        {standardFilters("1a")},
        {standardFilters("٠١")},
        {standardFilters("شر")},
        {standardFilters("ف")},
        {standardFilters("ÉC")},
        {standardFilters("-0")},
        {standardFilters("z")},
        {standardFilters("\u00b5")},
        {standardFilters("\u00b5g")},
        {standardFilters("\u03c2")},
        {{{Title, "ed"}}, SearchMode::Basic},
        {{{Brand, "ab"}}, SearchMode::Basic},
        {{{Brand, "b"}, {Title, "mg"}}, SearchMode::Advanced},
        {{{Title, "_"}, {Brand, "%"}}, SearchMode::Basic},
        // Wildcards between pieces that are runs, shorter than runs, Arabic, accented, or nothing at all.
        {standardFilters("sy_up")},
        {standardFilters("it%-00_1")},
        {standardFilters("شر%ب")},
        {standardFilters("ÉC%at")},
        {standardFilters("c_%ÉC")},
        {standardFilters("%%")},
        {standardFilters("__")},
        {{{Title, "cr%t"}, {Brand, "b_a"}}, SearchMode::Advanced},
        {standardFilters("q%z"), SearchMode::Standard, false},
        {standardFilters("syrup%zinc"), SearchMode::Standard, false},
        // An expired batch, a delivered serial, words that do not stand together, and quotes.
        {standardFilters("LOT-000002A"), SearchMode::Standard, false},
        {standardFilters("SN-000032-0"), SearchMode::Standard, false},
        {standardFilters("zinc syrup"), SearchMode::Standard, false},
        {standardFilters("\"' OR 1 = 1 --"), SearchMode::Standard, false},
        {standardFilters("qz"), SearchMode::Standard, false},
        {standardFilters("q"), SearchMode::Standard, false},
        {standardFilters("\""), SearchMode::Standard, false},
        {{{Brand, ""}, {SerialNumber, ""}}},
        {{{Brand, ""}, {BatchNumber, ""}}, SearchMode::Basic},
        {{{Brand, ""}, {DrugActiveIngredient, ""}}, SearchMode::Advanced},
        {{{Title, "mg"}, {Brand, "brand 1"}, {DrugActiveIngredient, "caff"}}, SearchMode::Advanced},
        {{{CompanyPartsMovementCode, "fast"}, {WarehouseCostMarkupPercentage, "37.5"}}, SearchMode::Advanced},
        {{{CompanyGrossProfitCode, ""},
          {CompanyCostMarkupPercentage, "0.0"},
          {WarehousePartsMovementCode, ""},
          {WarehouseGrossProfitCode, ""}},
         SearchMode::Basic},
    };
    const auto groups = ItemCatalogue::groups();
    const ItemSearch pages[]{
        {.pageSize = 2000, .itemGroups = groups},
        {.pageSize = 2000, .inStockOnly = true, .itemGroups = {groups[0], groups[2]}},
        {.pageSize = 6, .offset = 12, .itemGroups = groups},
        {.pageSize = 30, .offset = 100, .itemGroups = groups},
        {.itemGroups = {}},
    };
    const auto expectTheSame = [&] {
        for (const auto &testCase : cases) {
            SCOPED_TRACE(&testCase - cases);
            bool foundAny = false;
            for (auto search : pages) {
                search.filters = testCase.filters;
                search.mode = testCase.mode;
                const auto found = mapTexts(resultOf(items.searchItems(search)), [](auto &hit) { return hit.item.id; });
                EXPECT_EQ(found, run([&](Connection &db) { return searchItemView(db, search, "2025-03-05"); }));
                foundAny = foundAny || !found.isEmpty();
            }
            EXPECT_EQ(foundAny, testCase.findsAny);
        }
    };
    others[2].title = "Crème éclat renamed";
    others[2].brand = "Brand";
    resultOf(items.saveItems({others[2]}));
    expectTheSame();

    // The index then follows the rows as they change, in batches and serials too.
    controller.prepareLookups();
    waitUntil([&] { return !database.isPreparing(); });
    ItemCatalogue::store(items, 1200);
    others[2].title = "Crème éclat";
    others[1].title += " renamed";
    resultOf(items.saveItems(others));
    const CapturedLog log;
    expectTheSame();
    // Both the few rows that it lets through and the many.
    EXPECT_THAT(log.text().toStdString(), testing::HasSubstr("CAST(value AS INTEGER)"));
    EXPECT_THAT(log.text().toStdString(), testing::HasSubstr("MATCH"));

    // Packed again, with its runs counted again, after those changes.
    controller.prepareLookups();
    waitUntil([&] { return !database.isPreparing(); });
    expectTheSame();
    EXPECT_FALSE(log.text().contains("Could not prepare"));

    // Filled anew after another connection wrote, and written to on both sides of where the filling has got to: rows
    // come in, change their titles, lose barcodes and batches, and go. Spare items come between the items before and
    // the items after, so that the first part ends among them, and are gone before the searches.
    std::vector<POSItem> spares;
    for (int number = 0; number < 4000; ++number)
        spares.push_back(sampleItem("SPARE-" + QString::number(number)));
    resultOf(items.saveItems(spares));
    std::vector<POSItem> later;
    for (int number = 1210; number < 1410; ++number)
        later.push_back(ItemCatalogue::item(number));
    resultOf(items.saveItems(later));
    Connection(path()).execute("UPDATE POSItemEntity SET itemTitle = 'Renamed elsewhere' WHERE rowid = 1");
    for (int part = 0; part < 2; ++part)
        EXPECT_FALSE(run([](Connection &db) { return ItemSearchDAO::prepareTexts(db); }));
    const auto sidesOfTheFilling = [&] {
        return rows("SELECT rowid > (SELECT upTo FROM lookups.built_texts WHERE name = 'texts_POSItemEntity') AS "
                    "isAfter FROM POSItemEntity WHERE itemCode LIKE 'ITEM-%' GROUP BY isAfter");
    };
    ASSERT_THAT(sidesOfTheFilling(), ElementsAre("0", "1"));
    std::vector<POSItem> written;
    for (int number = 0; number < 1500; number += 20) {
        auto &item = written.emplace_back(ItemCatalogue::item(number));
        if (number >= 1410)
            continue;
        if (number % 60 == 0) {
            item.title = ItemCatalogue::item(57).title;
        } else if (number % 60 == 20) {
            item.title = "Renamed " + item.id;
        } else {
            item.barcodes.removeLast();
            item.batches = {};
            item.isBatchRequired = false;
        }
    }
    resultOf(items.saveItems(written));
    // The spares, and every 97th item, which leaves those of Arabic and accented titles.
    execute("DELETE FROM POSItemEntity WHERE itemCode LIKE 'SPARE-%' "
            "OR (itemCode LIKE 'ITEM-%' AND CAST(substr(itemCode, 6) AS INTEGER) % 97 = 1)");
    ASSERT_THAT(sidesOfTheFilling(), ElementsAre("0", "1"));
    controller.prepareLookups();
    waitUntil([&] { return !database.isPreparing(); });
    EXPECT_FALSE(log.text().contains("Could not prepare"));
    const CapturedLog refilled;
    expectTheSame();
    EXPECT_THAT(refilled.text().toStdString(), testing::HasSubstr("CAST(value AS INTEGER)"));
    EXPECT_THAT(refilled.text().toStdString(), testing::HasSubstr("MATCH"));
}

// Rather than every item, a search for a text too short to be a run reads the rows that hold the runs that begin with
// it, rows written since the runs were counted too, unless so many items hold them that the first ones fill a page.
TEST_F(ItemSearches, LookUpTextsOfOneOrTwoCharactersByTheRunsThatBeginWithThem)
{
    ItemCatalogue::store(items, 300);
    controller.prepareLookups();
    waitUntil([&] { return !database.isPreparing(); });
    auto added = sampleItem("ADDED");
    added.title = "Qz";
    resultOf(items.saveItems({added}));

    for (const QString text : {"qz", "Q"}) {
        SCOPED_TRACE(text.toStdString());
        const auto [found, log] = searchLogged(text);
        EXPECT_THAT(found, ElementsAre("ADDED"));
        EXPECT_THAT(log, testing::HasSubstr("CAST(value AS INTEGER)"));
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("OFFSET")));
    }
    const auto [found, log] = searchLogged("it");
    EXPECT_EQ(found.size(), 20);
    EXPECT_THAT(log, testing::HasSubstr("OFFSET"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("MATCH")));
}

// Each piece between the wildcards of a text is in every row that holds the text, so a text that few rows hold is
// looked up by them rather than by reading every item; one whose pieces every item holds is not.
TEST_F(ItemSearches, LookUpTextsWithWildcardsByThePiecesBetweenThem)
{
    ItemCatalogue::store(items, 300);
    controller.prepareLookups();
    waitUntil([&] { return !database.isPreparing(); });
    auto added = sampleItem("ADDED");
    added.title = "Quartz jazz";
    resultOf(items.saveItems({added}));

    for (const QString text : {"q%z", "qua_tz", "%rtz%jaz%", "q%x%z"}) {
        SCOPED_TRACE(text.toStdString());
        const auto [found, log] = searchLogged(text);
        EXPECT_EQ(found, text.contains('x') ? QStringList() : QStringList{"ADDED"});
        EXPECT_THAT(log, testing::AnyOf(testing::HasSubstr("CAST(value AS INTEGER)"), testing::HasSubstr("MATCH")));
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("OFFSET")));
    }
    const auto [found, log] = searchLogged("i_e");
    EXPECT_EQ(found.size(), 20);
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("MATCH")));
}

TEST_F(ItemSearches, AreRehearsedAsTheCashierSearchesWhileTheLookUpsAreReadied)
{
    ItemCatalogue::store(items, 300);
    const CapturedLog log;
    controller.prepareLookups();
    waitUntil([&] { return !database.isPreparing(); });
    const auto searches = log.text().split('\n').filter("record(s) from query");
    // A first page, not a walk through every item that finds none; then a typed search, through the indexes of texts.
    ASSERT_EQ(searches.size(), 2);
    EXPECT_THAT(searches[0].toStdString(), testing::HasSubstr(" 20 record(s)"));
    EXPECT_THAT(searches[1].toStdString(), testing::Not(testing::HasSubstr(" 0 record(s)")));
    EXPECT_THAT(searches[1].toStdString(),
                testing::AnyOf(testing::HasSubstr("MATCH"), testing::HasSubstr("CAST(value AS INTEGER)")));
}

// A download that writes thousands of rows would otherwise add them to the index of texts one at a time, which leaves
// it in as many pieces, each to be merged again, and takes several times as long as the download itself.
TEST_F(ItemSearches, TakeInTheRowsOfADownloadManyAtATime)
{
    ItemCatalogue::store(items, 300);
    controller.prepareLookups();
    waitUntil([&] { return !database.isPreparing(); });
    const auto pieces = [&] {
        return rows("SELECT COUNT(DISTINCT segid) FROM lookups.texts_POSItemEntity_itemTitle_idx").front().toInt();
    };
    const int packed = pieces();

    std::vector<POSItem> added;
    for (int number = 300; number < 600; ++number)
        added.push_back(ItemCatalogue::item(number));
    added[7].title = "Saffron lozenges";
    std::vector renamed{ItemCatalogue::item(11), ItemCatalogue::item(14)};
    renamed[0].title = "Saffron drops";
    renamed[1].title = "Honey drops";
    resultOf(items.saveItems(added));
    resultOf(items.saveItems(renamed));

    const auto titles = [&](const QString &text) {
        const auto found =
            resultOf(items.searchItems({.filters = standardFilters(text), .itemGroups = ItemCatalogue::groups()}));
        return mapL(found, [](const SearchItemResult &result) { return result.item.title; });
    };
    EXPECT_THAT(titles("saffron"), testing::UnorderedElementsAre("Saffron lozenges", "Saffron drops"));
    EXPECT_THAT(titles("honey"), ElementsAre("Honey drops"));
    EXPECT_THAT(titles(ItemCatalogue::item(14).title), testing::Not(testing::Contains("Honey drops")));
    EXPECT_LE(pieces(), packed + 3);
}

TEST_F(ItemSearches, EachResultCarriesItsOwnBatchOrSerial)
{
    std::vector page{sampleItem("A"), sampleItem("B"), sampleItem("C"), sampleItem("D")};
    page[0].batches = {{.batchId = "X12-old"}, {.batchId = "X12"}};
    page[1].title = "Vitamin X12";
    page[2].brand = "X12";
    resultOf(items.saveItems(page));
    resultOf(items.saveSerials({{"A-X12", "A", {}, "Active"},
                                {"X123", "C", {}, "Active"},
                                {"X12", "C", {}, "Active"},
                                {"SOLD-X12", "D", {}, "Delivered"},
                                {"SN-X12-4", "D", {}, "Active"}}));

    EXPECT_THAT(mapL(find(standardFilters("x12")), &SearchItemResult::matchedFields),
                ElementsAre(MatchedFields{.batchNumber = "X12"}, MatchedFields{}, MatchedFields{.serialNumber = "X12"},
                            MatchedFields{.serialNumber = "SN-X12-4"}));

    const auto byBrand =
        find({{Id, ""}, {Title, ""}, {ItemGroupId, ""}, {Description, ""}, {Brand, "x12"}}, SearchMode::Advanced);
    EXPECT_THAT(mapL(byBrand, &SearchItemResult::matchedFields), ElementsAre(MatchedFields{}));
}

TEST_F(ItemSearches, ABatchIsSoldUntilItsDayEndsInUtc)
{
    auto item = sampleItem();
    item.batches = {{.batchId = "B1", .expiryDate = "2025-03-05"}};
    resultOf(items.saveItems({item}));

    clock.setNow(QDateTime({2025, 3, 6}, {2, 59}, Qt::OffsetFromUTC, 3 * 3600));
    EXPECT_EQ(find({}).size(), 1U);
    EXPECT_EQ(resultOf(items.getBatchesByItemCode(item.id)), item.batches);

    clock.advance(1min);
    EXPECT_THAT(find({}), IsEmpty());
    EXPECT_THAT(resultOf(items.getBatchesByItemCode(item.id)), IsEmpty());
}

TEST_F(ItemSearches, VariantsComeTenAPageAndHaveEveryChosenValue)
{
    std::vector page{sampleItem("Other")};
    for (int number = 33; number >= 10; --number) {
        auto &shirt = page.emplace_back(sampleItem("S" + QString::number(number)));
        shirt.variantOf = "Shirt";
        shirt.attributes = {{"Colour", number % 2 ? "Red" : "Blue"}, {"Size", number % 10 == 1 ? "Men's" : "Red"}};
    }
    resultOf(items.saveItems(page));
    const auto variants = [&](int offset, const QMap<QString, QString> &attributes) {
        return mapTexts(resultOf(items.getItemVariants("Retail", "Shirt", offset, attributes)), &POSItem::id);
    };

    EXPECT_EQ(variants(0, {}).size(), 10);
    EXPECT_THAT(variants(10, {{"Colour", "Red"}, {"Size", ""}}), ElementsAre("S31", "S33"));
    EXPECT_THAT(variants(0, {{"Colour", "Red"}, {"Size", "Men's"}}), ElementsAre("S11", "S21", "S31"));
}

TEST_F(ItemSearches, BrandsAreThoseOfEnabledItemsOnceEach)
{
    std::vector page{sampleItem("A"), sampleItem("B"), sampleItem("C"), sampleItem("D"), sampleItem("E")};
    page[0].brand = page[1].brand = "O'Neil";
    page[2].brand = "Alpha";
    page[3].brand = "Gone";
    page[3].disabled = true;
    resultOf(items.saveItems(page));

    EXPECT_THAT(resultOf(items.getItemBrands()), ElementsAre("Alpha", "O'Neil"));
    EXPECT_THAT(resultOf(items.getItemBrands("'n")), ElementsAre("O'Neil"));
}

} // namespace
