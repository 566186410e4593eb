/*
 * Derives every field of an item from its number alone, by remainders, so that a test can work out
 * what a stored item looks like without reading it back. The batches and the two flags that
 * require a batch or a serial follow from the same number, and store() builds the prices and
 * serials beside each item before saving them in pages. Numbers start at 0; a negative one would
 * index outside the word lists.
 */
#include "support/storage/item_catalogue.h"

#include "storage/items/item_repository.h"
#include "support/base/testing.h"

#include <numeric>
#include <random>

namespace {

constexpr std::size_t pageSize = 1000;

// The 11 substances, 7 forms and 40 strengths share no common factor, which gives 11 * 7 * 40 =
// 3,080 different titles. Adding a word changes that period and nearly all the titles.
const QStringList substances{"Paracetamol", "Ibuprofen",  "Amoxicillin", "Cetirizine", "Omeprazole", "Metformin",
                             "Vitamin C",   "Loratadine", "Zinc",        "Saline",     "Aspirin"};
const QStringList forms{"tablets", "syrup", "capsules", "cream", "drops", "spray", "sachets"};

QString padded(int number, int width)
{
    // Pads but never cuts: 12 becomes "000012" at width 6, while 1000000 keeps its seven digits,
    // so codes stay unique.
    return QString::number(number).rightJustified(width, '0');
}

std::vector<POSBatch> batchesOf(int number)
{
    // Numbers ending in 0, 1 or 2 have two batches. Item 1 has one good until 2099 and one without
    // an expiry date, item 21 has its second expired, and multiples of 6, such as 12, have both
    // expired.
    if (number % 10 >= 3)
        return {};
    const QString expired = "2020-01-31";
    const auto id = "LOT-" + padded(number, 6);
    return {{.batchId = id + 'A', .expiryDate = number % 2 ? "2099-12-31" : expired, .quantity = 5},
            {.batchId = id + 'B', .expiryDate = number % 3 ? std::nullopt : std::optional(expired), .quantity = 7}};
}

std::vector<POSSerial> serialsOf(int number, const POSItem &item)
{
    std::vector<POSSerial> serials;
    // Item 12 gets four serials, the first delivered and three active. For item 112, a multiple of
    // 7, all four are delivered, so it needs a serial but has none active.
    for (int index = 0; item.isSerialRequired && index < 4; ++index) {
        serials.push_back({.serialNumber = "SN-" + padded(number, 6) + '-' + QString::number(index),
                           .itemCode = item.id,
                           .status = index == 0 || number % 7 == 0 ? "Delivered" : "Active"});
    }
    return serials;
}

} // namespace

std::vector<TitledItem> ItemCatalogue::groups()
{
    return {{"Medicines", "Medicines"}, {"Cosmetics", "Cosmetics"}, {"Devices", "Devices"}};
}

POSItem ItemCatalogue::item(int number)
{
    const auto id = "ITEM-" + padded(number, 6);
    const auto &substance = substances[number % substances.size()];
    const auto &form = forms[number % forms.size()];
    // Titles repeat every 3,080 items, and only within each hundred thousand, so that a title names as few items in a
    // large catalogue as in a small one.
    const int strength = number % 40 * 25 + 25 + number / 100'000 * 1000;
    // Item 12 is "Ibuprofen 325 mg spray" with quantity 12 % 9 - 1 = 2. Quantities run from -1 to
    // 7, so items 0 and 1 are both out of stock.
    POSItem item{
        .id = id,
        .title = QString("%1 %2 mg %3").arg(substance).arg(strength).arg(form),
        .disabled = number % 23 == 22,
        .itemGroup = groups()[number / 2 % 3],
        .barcodes = {"628" + padded(number, 10)},
        .taxes = {{.id = "VAT", .rate = 15, .itemCode = id}},
        .uoms = {{id, "Piece", 1}, {id, "Box", 12}},
        .batches = batchesOf(number),
        .defaultUOM = "Piece",
        .quantity = double(number % 9 - 1),
        .isSerialRequired = number % 20 == 12,
        .description = "A pack of " + form + " to keep in a cool, dry place",
        .companyPartsMovementCode = number % 2 ? "Fast" : "Slow",
        .warehouseCostMarkupPercentage = number % 4 * 12.5,
        .isStockItem = number % 13 != 0,
    };
    item.isBatchRequired = !item.batches->empty();
    if (number % 2 == 0)
        item.barcodes << "629" + padded(number, 10);
    if (number % 4 != 0)
        item.brand = "Brand " + QString::number(number % 17);
    if (number % 5 == 0)
        item.drugInfo = {.genericName = substance, .activeIngredients = {substance, "Caffeine"}};
    return item;
}

bool ItemCatalogue::isPlain(const POSItem &item)
{
    // Item 3 is the first plain one: 0 to 2 need a batch.
    return !item.disabled && !item.isBatchRequired && !item.isSerialRequired && item.quantity > 0;
}

void ItemCatalogue::store(const POSItemRepository &repository, int count)
{
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    // The fixed seed repeats the same shuffle on each run of a build, so a failure can be
    // reproduced.
    std::ranges::shuffle(numbers, std::mt19937(1));

    for (std::size_t first = 0; first < numbers.size(); first += pageSize) {
        std::vector<POSItem> items;
        std::vector<ItemPrice> prices;
        std::vector<POSSerial> serials;
        // The last page may be short, as 2,500 items make pages of 1000, 1000 and 500, and a span
        // must not reach past its end.
        for (const int number : std::span(numbers).subspan(first, std::min(pageSize, numbers.size() - first))) {
            // The reference holds only until the next emplace_back, which may move the items.
            const auto &added = items.emplace_back(item(number));
            prices.push_back({.id = "PRICE-" + padded(number, 6),
                              .itemCode = added.id,
                              .currency = "SAR",
                              .rate = 1.5 + number % 200,
                              .priceList = "Retail"});
            std::ranges::copy(serialsOf(number, added), std::back_inserter(serials));
        }
        resultOf(repository.saveItems(std::move(items)));
        resultOf(repository.saveItemPrices(std::move(prices)));
        resultOf(repository.saveSerials(std::move(serials)));
    }
}
