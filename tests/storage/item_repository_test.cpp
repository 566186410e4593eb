/*
 * Checks what the item repository stores and gives back, by saving items, prices, serials and
 * templates through it and reading them again, either through the repository or with plain SQL on
 * the same database. The fixture takes the repository from the controller of its database base,
 * and calls on it go through resultOf, which hands over the value or throws the failure. Many
 * tests save twice, since the second save shows what is replaced, what is kept and which rows are
 * touched at all.
 */
#include "core/lists.h"
#include "support/domain/samples.h"
#include "support/storage/item_catalogue.h"
#include "support/storage/test_database.h"

using testing::ElementsAre;

namespace {

// The code and barcodes begin with zeros, which would be lost if they were treated as numbers, and
// the barcodes and alternatives are out of alphabetical order, so that sorting them on the way
// would show.
POSItem fullItem()
{
    return {
        .id = "007",
        .title = "شراب السعال",
        .itemGroup = {"Medicines", "Medicines"},
        .imageUrl = "/files/syrup.png",
        .maxAllowedDiscountPercent = 10,
        .barcodes = {"0222", "0111"},
        .taxes = {{"VAT", 15, "007"}, {"Levy", 2.5, "007"}},
        .uoms = {{"007", "Piece", 1}, {"007", "Box", 12}},
        .defaultUOM = "Piece",
        .maxAllowedQtyPerTransaction = 3,
        .alternatives = {"Z", "B"},
        .equivalents = {"C"},
        .quantity = -4.5,
        .isBatchRequired = true,
        .drugInfo = ItemDrugInfo{.warnings = "Drowsiness", .refrigeratorClass = true, .storageTemperature = 4},
        .description = "For dry coughs",
        .variantOf = "Syrup",
        .attributes = {{"Size", "100 ml"}, {"Flavour", "Cherry"}},
        .companyPartsMovementCode = "CP",
        .companyGrossProfitCode = "CG",
        .companyCostMarkupPercentage = 20,
        .warehousePartsMovementCode = "WP",
        .warehouseGrossProfitCode = "WG",
        .warehouseCostMarkupPercentage = 30,
        .brand = "Alpha",
        .minimumSellingRate = 8,
        .isStockItem = true,
    };
}

// The id is the rate as text, so changing the rate of a copy keeps its id: price(6) set to 6.5 is
// still the record "6".
ItemPrice price(double rate, std::optional<QString> batch = {}, std::optional<QString> unit = {},
                const QString &list = "Retail")
{
    return {QString::number(rate), "ITEM-1", batch, unit, "SAR", rate, list};
}

struct Items : testing::Test, TestDatabase
{
    POSItem stored(const QString &code) { return resultOf(items.tryGetById("Retail", code)).value(); }

    // Gives an empty id when no item has the barcode, but throws when the lookup itself fails.
    QString ownerOf(const QString &barcode)
    {
        return resultOf(items.tryFindByBarcode("Retail", barcode)).value_or(POSItem{}).id;
    }

    // Joins each table's name to its number of rows, so comparing two lists shows rows gained or
    // lost, though not rows whose values changed.
    QStringList rowCounts()
    {
        return mapTexts(rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE '%Entity'"),
                        [&](const QString &table) { return table + QString::number(count(table.toStdString())); });
    }

    const POSItemRepository items = controller.getPOSItemRepository();
};

TEST_F(Items, ComeBackAsTheyWereSavedByCodeAndByBarcode)
{
    // Item 7 is there to be confused with 007 if codes were ever compared as numbers.
    resultOf(items.saveItems({sampleItem("7"), fullItem()}));

    EXPECT_EQ(stored("007"), fullItem());
    EXPECT_EQ(resultOf(items.tryFindByBarcode("Retail", "0111")), fullItem());
    EXPECT_EQ(resultOf(items.getItemUnitOfMeasures("007")), fullItem().uoms);
    EXPECT_FALSE(resultOf(items.tryGetById("Retail", "07")));
    EXPECT_FALSE(resultOf(items.tryFindByBarcode("Retail", "111")));
}

TEST_F(Items, ADownloadReplacesTheListsAndKeepsTheSerials)
{
    auto item = fullItem();
    item.batches = {{.batchId = "Gone", .quantity = 1}, {.batchId = "Kept", .quantity = 2}};
    item.drugInfo->activeIngredients = {"Codeine"};
    auto other = sampleItem("Other");
    // This batch must outlive the second save, where the item comes without a list of batches: no
    // list leaves the stored batches alone, while a list replaces them.
    other.batches = {{.batchId = "Untouched"}};
    resultOf(items.saveItems({item, other}));
    resultOf(items.saveSerials({{"SN-1", "007", "Kept", "Active"}}));

    item.barcodes = {"0222"};
    item.taxes = {{"VAT", 5, "007"}};
    item.uoms.pop_back();
    item.alternatives = {"B", "D"};
    item.equivalents = {};
    item.attributes = {{"Size", "200 ml"}};
    item.drugInfo = ItemDrugInfo{};
    item.batches = {{.batchId = "Kept", .quantity = 9}};
    item.maxAllowedQtyPerTransaction = 0;
    other.barcodes = {"0111"};
    other.batches.reset();
    // The other item comes first, so it takes barcode 0111 while the stored 007 still has it.
    resultOf(items.saveItems({other, item}));

    // Items read by code carry no batches, and a limit of 0 per transaction comes back as no
    // limit, so both are cleared before comparing.
    item.batches.reset();
    item.maxAllowedQtyPerTransaction.reset();
    EXPECT_EQ(stored("007"), item);
    EXPECT_EQ(ownerOf("0111"), "Other");
    // Gone had row 1 and is deleted; Kept is updated in its row 2, which is why the serial still
    // leads to it below.
    EXPECT_THAT(rows("SELECT dbId, batchId, batchQty FROM POSItemBatchEntity"),
                ElementsAre("2|Kept|9.0", "3|Untouched|0.0"));
    EXPECT_EQ(count("POSDrugItemActiveIngredientEntity"), 0);
    EXPECT_EQ(resultOf(items.getBatchWithSpecificSerial("007", "SN-1")).value().quantity, 9);
}

TEST_F(Items, RepeatsInADownloadAddNoRows)
{
    ItemCatalogue::store(items, 40);
    auto item = fullItem();
    item.drugInfo->activeIngredients = {"Codeine"};
    resultOf(items.saveItems({item}));
    const auto before = rowCounts();

    ItemCatalogue::store(items, 40);
    // Two entries for 007 in one download: only the last may count. As that one has no list of
    // batches, it would not remove the batch "Old", so equal row counts mean that the older entry
    // was never written.
    auto older = item;
    older.barcodes = {"0333"};
    older.batches = {{.batchId = "Old"}};
    item.barcodes << "0111";
    item.alternatives << "Z";
    item.taxes.push_back({"VAT", 5, "007"});
    item.drugInfo->activeIngredients << "Codeine";
    resultOf(items.saveItems({older, item}));

    EXPECT_EQ(rowCounts(), before);
    // VAT was listed at 15 and then at 5; the later rate wins in the one row.
    EXPECT_EQ(stored("007").taxes.front().rate, 5);
}

TEST_F(Items, ADownloadOfWhatIsStoredWritesOnlyWhatChanged)
{
    auto item = fullItem();
    item.batches = {{.batchId = "Kept", .quantity = 2}};
    item.drugInfo->activeIngredients = {"Codeine"};
    const std::vector<ItemPrice> prices{price(1), price(2, "B2")};
    const auto download = [&] {
        ItemCatalogue::store(items, 40);
        resultOf(items.saveItems({sampleItem("ITEM-1"), item}));
        resultOf(items.saveItemPrices(prices));
    };
    download();
    // Temporary triggers note each row that this connection inserts, updates or deletes. An update
    // that sets the values a row already has fires them too, so an empty list means that no such
    // statement reached a row.
    std::string watch = "CREATE TEMP TABLE written (name TEXT);";
    for (const QString &table : rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE '%Entity'")) {
        for (const QString verb : {"INSERT", "UPDATE", "DELETE"})
            watch +=
                QString("CREATE TEMP TRIGGER %1_%2 AFTER %2 ON main.%1 BEGIN INSERT INTO written VALUES ('%1'); END;")
                    .arg(table, verb)
                    .toStdString();
    }
    execute(watch);
    const auto written = [&] {
        return rows("SELECT name || '|' || COUNT(*) FROM temp.written GROUP BY name ORDER BY name");
    };

    download();
    EXPECT_THAT(written(), testing::IsEmpty());

    item.barcodes = {"0222", "0333"};
    item.batches->front().quantity = 3;
    resultOf(items.saveItems({item}));
    auto changed = prices.back();
    changed.rate = 2.5;
    resultOf(items.saveItemPrices({prices.front(), changed}));
    // Nothing had been noted before these saves, so the counts are theirs alone. One changed
    // barcode costs four writes, as many as taking out both rows and putting in two, while the
    // batch and the price take one each and the unchanged price and the item's own row none.
    EXPECT_THAT(written(), ElementsAre("POSItemBarcodeEntity|4", "POSItemBatchEntity|1", "POSItemPriceEntity|1"));
    EXPECT_EQ(stored("007").barcodes, item.barcodes);
    EXPECT_EQ(ownerOf("0333"), "007");
    EXPECT_EQ(ownerOf("0111"), "");
    EXPECT_EQ(resultOf(items.getItemPrice("Retail", "ITEM-1", "B2")), changed);
}

TEST_F(Items, APageThatFailsLeavesWhatWasStored)
{
    resultOf(items.saveItems({fullItem()}));
    const auto before = rowCounts();
    auto changed = sampleItem("007");
    changed.batches = {{.batchId = "B1"}};

    // The failure comes at the batch of the second item, so the new item and the other changes to
    // 007 must be undone with it.
    failOn("INSERT", "POSItemBatchEntity");
    EXPECT_ANY_THROW(resultOf(items.saveItems({sampleItem("New"), changed})));

    EXPECT_EQ(rowCounts(), before);
    EXPECT_EQ(resultOf(items.tryFindByBarcode("Retail", "0111")), fullItem());
}

TEST_F(Items, ABarcodeOfTwoItemsIsRefusedInsteadOfGuessed)
{
    auto twin = sampleItem();
    twin.barcodes = {"0111"};
    // Saving both is allowed; it is the lookup by the shared barcode that fails.
    resultOf(items.saveItems({fullItem(), twin}));

    EXPECT_THAT([&] { ownerOf("0111"); },
                testing::ThrowsMessage<DatabaseError>(testing::StartsWith("Barcode 0111 belongs to more than one")));
}

TEST_F(Items, ThePlainPriceGoesBeforeThoseOfBatchesAndBoxes)
{
    resultOf(items.saveItems({sampleItem()}));
    // In order: the price for Piece goes before the one without a unit; a plain price of 0 counts
    // as a price and goes before Box; a batch price without a unit goes before Box; another price
    // list gives none.
    const std::pair<std::vector<ItemPrice>, std::optional<double>> cases[]{
        {{price(1, "B1"), price(2, {}, "Box"), price(3, {}, "Piece"), price(4)}, 3},
        {{price(1, {}, {}, "Wholesale"), price(2, {}, "Box"), price(0)}, 0},
        {{price(1, "B1"), price(2, {}, "Box")}, 1},
        {{price(1, {}, {}, "Wholesale")}, std::nullopt},
    };
    for (const auto &[prices, expected] : cases) {
        // Leaves only the prices of the case at hand to choose from.
        execute("DELETE FROM POSItemPriceEntity");
        resultOf(items.saveItemPrices(prices));
        EXPECT_EQ(stored("ITEM-1").priceListRate, expected);
    }
}

TEST_F(Items, ABatchPriceIsThatOfTheDefaultUnitThenThatOfNone)
{
    resultOf(items.saveItems({sampleItem()}));
    const auto batchPrice = [&] { return resultOf(items.getItemPrice("Retail", "ITEM-1", "B1")); };
    resultOf(items.saveItemPrices({price(1), price(2, "B2"), price(3, "B1", {}, "Wholesale")}));
    // Neither the plain price, nor that of another batch, nor that of this batch in another list
    // stands in for it.
    EXPECT_FALSE(batchPrice());

    auto changed = price(6, "B1", "Piece");
    changed.rate = 6.5;
    // Each price outranks those saved before it: Box, then no unit, then Piece. The rates 60, 5
    // and 6 follow neither the cheapest nor the dearest. The last has the id of the third and
    // replaces its rate.
    for (const auto &better : {price(60, "B1", "Box"), price(5, "B1"), price(6, "B1", "Piece"), changed}) {
        resultOf(items.saveItemPrices({better}));
        EXPECT_EQ(batchPrice(), better);
    }
}

TEST_F(Items, OnlyActiveSerialsOfStoredItemsAreOffered)
{
    auto item = sampleItem("A");
    item.batches = {{.batchId = "LOT-1"}};
    resultOf(items.saveItems({item, sampleItem("B")}));
    resultOf(items.saveSerials({{"SN-1", "A", "LOT-1", "Active"},
                                {"SN-2", "A", {}, "Active"},
                                {"SN-3", "A", "LOT-1", "Active"},
                                {"SN-4", "Unknown", {}, "Active"},
                                {"SN-5", "B", "LOT-1", "Active"},
                                {"SN-3", "A", "LOT-1", "Delivered"}}));
    const auto offered = [&](const QString &text, const QString &batch) {
        return mapTexts(resultOf(items.getSerialsByItemCode("A", text, batch)), &POSSerial::serialNumber);
    };

    // Six entries make four rows: SN-4 belongs to no stored item, and SN-3 comes twice, its later
    // "Delivered" replacing "Active".
    EXPECT_EQ(count("POSItemSerialEntity"), 4);
    EXPECT_THAT(offered("", ""), ElementsAre("SN-1", "SN-2"));
    // Both filters match part of the text whatever its case, and one on the batch leaves out
    // serials that have none.
    EXPECT_THAT(offered("n-2", ""), ElementsAre("SN-2"));
    EXPECT_THAT(offered("", "lot"), ElementsAre("SN-1"));
    EXPECT_TRUE(resultOf(items.getBatchWithSpecificSerial("A", "SN-1")));
    // In turn: without a batch, already delivered, and of another item.
    for (const QString serial : {"SN-2", "SN-3", "SN-5"})
        EXPECT_FALSE(resultOf(items.getBatchWithSpecificSerial("A", serial)));
}

TEST_F(Items, StockFromTheServerOverwritesOnlyTheNamedItems)
{
    resultOf(items.saveItems({sampleItem("A"), sampleItem("B")}));
    // A code that is not stored is passed over without adding a row, and B keeps the quantity of
    // the sample.
    resultOf(items.updateItemQuantities({{"A", -2.5}, {"Unknown", 1}}));
    EXPECT_THAT(rows("SELECT itemCode, quantity FROM POSItemEntity"), ElementsAre("A|-2.5", "B|100.0"));
}

TEST_F(Items, TemplatesKeepTheirAttributesAndMirrorValuesAndTheDisabledFlag)
{
    resultOf(items.saveTemplates({{"Shirt", "Shirt", {{{}, "Size", {"S", "M"}}, {{}, "Colour", {"Red"}}}},
                                  {"Cap", "Cap", {{{}, "Size", {"XL"}}}},
                                  {"Bag", "Bag"}}));
    // Shirt now names only Size, yet keeps Colour; its values become M and L, the repeated M once.
    // Cap is disabled and no longer listed, and Bag stays although this download leaves it out.
    resultOf(items.saveTemplates(
        {{"Shirt", "T-shirt", {{{}, "Size", {"M", "L", "M"}}}}, {.id = "Cap", .title = "Cap", .disabled = true}}));

    EXPECT_THAT(resultOf(items.getAllTemplates()),
                ElementsAre(ItemTemplate{"Shirt", "T-shirt", {{1, "Size", {"M", "L"}}, {2, "Colour", {"Red"}}}},
                            ItemTemplate{"Bag", "Bag"}));
}

TEST_F(Items, ValuesThatATemplateKeepsKeepTheirRows)
{
    resultOf(items.saveTemplates({{"Shirt", "Shirt", {{{}, "Size", {"S", "M", "L"}}, {{}, "Colour", {"Red"}}}}}));
    resultOf(items.saveTemplates({{"Shirt", "Shirt", {{{}, "Size", {"L", "XL", "M"}}, {{}, "Colour", {"Red"}}}}}));
    // The first save numbered S, M, L and Red 1 to 4. The second deletes only row 1 and adds XL as
    // 5; M and L keep their rows although they come in another order.
    EXPECT_THAT(rows("SELECT id, attributeId, value FROM TemplateAttributeValueEntity ORDER BY id"),
                ElementsAre("2|1|M", "3|1|L", "4|2|Red", "5|1|XL"));
    EXPECT_THAT(rows("SELECT id, attribute FROM TemplateAttributeEntity ORDER BY id"),
                ElementsAre("1|Size", "2|Colour"));
}

} // namespace
