// From a scanner's code to the line in the cart, in a large catalogue and without a window.

#include "bench/measurement.h"
#include "services/cart/cart_service.h"
#include "services/items/item_service.h"
#include "support/session/test_rights.h"
#include "support/storage/item_catalogue.h"

namespace {

constexpr int itemCount = 100'000;
constexpr int scans = 200;

void scanToLine(benchmark::State &state)
{
    TestTill till;
    till.openSession();
    ItemCatalogue::store(till.session->dbController().getPOSItemRepository(), itemCount);
    till.editProfile([](POSProfileData &profile) {
        profile.priceList = "Retail";
        profile.itemGroups = ItemCatalogue::groups();
    });
    TestRights rights(till);
    const auto items = std::make_shared<ItemService>(till.session, TransactionType::Sales);
    const auto cart = std::make_shared<CartService>(till.session, rights.checker, TransactionType::Sales);

    QStringList barcodes;
    // The step of 7919 shares no factor with 100,000, so the walk meets no item twice before it
    // has met them all: 0, 7919, and so on to 95028, then 2947. Disabled items are passed over,
    // and the loop ends with exactly as many barcodes as there are timed scans.
    for (int number = 0; barcodes.size() < scans; number = (number + 7919) % itemCount) {
        if (const auto item = ItemCatalogue::item(number); !item.disabled)
            barcodes << item.barcodes.front();
    }
    for (auto _ : state) {
        // Each pass reads the barcodes from the start again, one per run, so the list allows no
        // more runs than it has entries. The cart is not emptied between passes.
        auto barcode = barcodes.begin();
        state.counters["scan_services_ms"] = medianMilliseconds(
            scans, [&] { resultOf(cart->addItem(resultOf(items->findByScannedCode(*barcode++)).value())); });
        state.counters["scan_unknown_ms"] =
            medianMilliseconds(7, [&] { resultOf(items->findByScannedCode("999000111")); });
    }
}
MEASUREMENT(scanToLine);

} // namespace
