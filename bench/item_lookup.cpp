// Searching and scanning in a large catalogue.

#include "bench/measurement.h"
#include "support/storage/item_catalogue.h"
#include "support/storage/item_view_query.h"
#include "support/storage/test_database.h"

namespace {

constexpr int largeCatalogue = 100'000;
constexpr int smallCatalogue = 10'000;

double scanMilliseconds(const POSItemRepository &repository, int itemCount, int scans)
{
    int number = 0;
    std::vector<QString> barcodes(scans);
    std::ranges::generate(barcodes, [&] {
        number = (number + 7919) % itemCount;
        return ItemCatalogue::item(number).barcodes.front();
    });
    auto barcode = barcodes.begin();
    return medianMilliseconds(scans, [&] { resultOf(repository.tryFindByBarcode("Retail", *barcode++)).value(); });
}

void measureScan(benchmark::UserCounters &figures, const POSItemRepository &large)
{
    TestDatabase smallSite;
    const auto small = smallSite.controller.getPOSItemRepository();
    ItemCatalogue::store(small, smallCatalogue);

    // Taking turns, so that other load on the machine weighs on both alike.
    double largeMs = INFINITY;
    double smallMs = INFINITY;
    for (int round = 0; round < 5; ++round) {
        largeMs = std::min(largeMs, scanMilliseconds(large, largeCatalogue, 1000));
        smallMs = std::min(smallMs, scanMilliseconds(small, smallCatalogue, 1000));
    }
    figures["scan_ms"] = largeMs;
    figures["scan_growth"] = largeMs / smallMs;
}

void measureSearch(benchmark::UserCounters &figures, TestDatabase &site)
{
    const std::pair<std::string, QString> texts[]{
        {"empty", ""},
        {"word", "syrup"},
        {"barcode", ItemCatalogue::item(largeCatalogue / 2 + 5).barcodes.front()},
        {"miss", "no such item"},
    };
    const auto repository = site.controller.getPOSItemRepository();
    const auto today = site.clock.now().toUTC().date().toString(Qt::ISODate);
    double lowest = INFINITY;
    for (const auto &[name, text] : texts) {
        const ItemSearch search{.filters = text.isEmpty() ? std::vector<Filter>() : standardFilters(text),
                                .itemGroups = ItemCatalogue::groups(),
                                .priceList = "Retail"};
        const auto askView = [&](Connection &db) { return searchItemView(db, search, today); };
        const double viewMs = medianMilliseconds(7, [&] { resultOf(site.database.read(askView)); });
        const double ownMs = medianMilliseconds(7, [&] { resultOf(repository.searchItems(search)); });
        figures["search_" + name + "_ms"] = ownMs;
        figures["search_" + name + "_view_ms"] = viewMs;
        lowest = std::min(lowest, viewMs / ownMs);
    }
    figures["search_speedup"] = lowest;
}

// The first look-ups on a new connection pay for its keys.
void measureFirstUse(benchmark::UserCounters &figures, TestDatabase &site)
{
    POSDatabase reopened(site.path(), {});
    const POSItemRepository repository(reopened, site.clock);
    const ItemSearch firstPage{.itemGroups = ItemCatalogue::groups(), .priceList = "Retail"};
    figures["search_first_ms"] = millisecondsOf([&] { resultOf(repository.searchItems(firstPage)); });
    figures["scan_first_ms"] = scanMilliseconds(repository, largeCatalogue, 1);
}

void itemLookup(benchmark::State &state)
{
    TestDatabase site;
    const auto repository = site.controller.getPOSItemRepository();
    const auto store = [&] { ItemCatalogue::store(repository, largeCatalogue); };
    for (auto _ : state) {
        state.counters["item_save_s"] = millisecondsOf(store) / 1000;
        state.counters["item_resave_s"] = millisecondsOf(store) / 1000;
        measureSearch(state.counters, site);
        measureScan(state.counters, repository);
        measureFirstUse(state.counters, site);
    }
}
MEASUREMENT(itemLookup);

} // namespace
