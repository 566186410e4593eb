/*
 * Checks which items the service lists, how it refreshes their stock, what a scanned code finds
 * and when the stock timer fires. Listing and refreshing combine the local store with quantities
 * from the server and fall back to local figures, while scanning works on the local store alone.
 * The helpers reduce a page to one item and a scan to one string, so that an outcome fits in a
 * single comparison.
 */
#include "services/items/item_service.h"

#include "core/lists.h"
#include "core/localizations.h"
#include "sandbox/sample/pharmacy.h"
#include "support/session/test_session.h"

using namespace sandbox::sample;

namespace {

constexpr auto quickInfo = "get_item_quick_info";

struct ItemServiceTest : SessionTest
{
    std::optional<POSItem> listed(const QString &itemCode)
    {
        const auto page = resultOf(service->loadItemPage(0, 200));
        const auto *found = firstWhere(page, [&](const auto &result) { return result.item.id == itemCode; });
        // found points into page, so the item is copied out before the page is destroyed.
        return found ? std::optional(found->item) : std::nullopt;
    }

    // "item/batch/serial", or the error.
    QString scan(const QString &code)
    {
        const auto found = resultOf(service->findByScannedCode(code));
        if (!found)
            return found.error();
        const auto &[batch, serial] = found->matchedFields;
        return found->item.id + '/' + batch.value_or("") + '/' + serial.value_or("");
    }

    std::shared_ptr<ItemService> service = std::make_shared<ItemService>(session, TransactionType::Sales);
};

TEST_F(ItemServiceTest, HidesSoldOutItemsOnlyFromTheUnfilteredListOfASale)
{
    editProfile([](POSProfileData &profile) { profile.hideUnavailableItems = true; });
    EXPECT_FALSE(listed(naproxen));
    // This item has no stock either, yet it must not be hidden.
    EXPECT_TRUE(listed(pressureCheck));
    // A search lists a sold-out item that matches. The other item does not match, and its absence
    // shows that the filter is at work.
    service->setSearch(standardFilters("MED-"), SearchMode::Standard);
    EXPECT_TRUE(listed(naproxen));
    EXPECT_FALSE(listed(pressureCheck));

    for (const auto type : {TransactionType::Returns, TransactionType::MaterialRequest}) {
        service = std::make_shared<ItemService>(session, type);
        EXPECT_TRUE(listed(naproxen));
    }
}

TEST_F(ItemServiceTest, TakesOverTheAvailableStockOfTheItemsThatTheServerNames)
{
    server.editData(quickInfo, [](auto &data) {
        for (auto &entry : data["items"]) {
            entry["qty"] = 10.0;
            entry["reserved_qty"] = 3.0;
        }
        // Takes paracetamol, the first item asked for, out of the answer. It keeps its 500, while
        // vitaminC gets 10 - 3 = 7.
        data["items"].erase(0);
    });
    const auto items =
        resultOf(service->updateItemStock({item(paracetamol), item(vitaminC), item(pressureCheck)})).value();

    EXPECT_THAT(mapL(items, &POSItem::quantity), testing::ElementsAre(500, 7, 0));
    // The refresh replaces the quantity and must leave the item's other fields alone.
    EXPECT_TRUE(items[1].applicableForOffer);
    for (const auto &refreshed : items)
        EXPECT_EQ(item(refreshed.id).quantity, refreshed.quantity);
}

TEST_F(ItemServiceTest, GivesTheLocalPageWhenOfflineOrRefused)
{
    server.shop().items.change(paracetamol).stock = 9;
    // One refusal is for the listing, which passes over it and shows local figures, the other for
    // the direct refresh, which returns the message.
    server.refuse(quickInfo, "Busy", "Try later", 2);
    EXPECT_EQ(listed(paracetamol)->quantity, 500);
    EXPECT_EQ(resultOf(service->updateItemStock({item(paracetamol)})).error(), "Try later");

    session->resetCurrentTransaction(false);
    EXPECT_EQ(listed(paracetamol)->quantity, 500);
    // Still the two refused requests: the offline listing has sent none.
    EXPECT_EQ(server.requests(quickInfo).size(), 2);

    session->resetCurrentTransaction(true);
    EXPECT_LE(listed(paracetamol)->quantity, 9);
}

TEST_F(ItemServiceTest, AScannedCodeMustMatchAsAWhole)
{
    const QString notFound = valueOf("item_not_found");
    // Blanks around a code are ignored, but a barcode one digit short or the start of a serial
    // finds nothing.
    const std::pair<QString, QString> cases[]{
        {" 6281000000014 ", "MED-001//"},
        {"MED-002", "MED-002//"},
        {"AMX-B", "MED-003/AMX-B/"},
        {"TH-1002", "DEV-001//TH-1002"},
        {"628100000001", notFound},
        {"TH-100", notFound},
        {"TH-1000", notFound},
        {"AMX-OLD", notFound},
        {"", notFound},
    };
    for (const auto &[code, outcome] : cases)
        EXPECT_EQ(scan(code), outcome) << code.toStdString();
    EXPECT_TRUE(server.requests(quickInfo).empty());

    auto changed = item(ibuprofen);
    // Paracetamol already has this barcode. With two owners, the scan must refuse instead of
    // picking one.
    changed.barcodes = {"6281000000014"};
    auto withdrawn = item(metformin);
    withdrawn.disabled = true;
    resultOf(session->dbController().getPOSItemRepository().saveItems({changed, withdrawn}));
    EXPECT_EQ(scan("6281000000014"), valueOfFormat("barcode_on_several_items", {"6281000000014"}));
    EXPECT_EQ(scan(withdrawn.barcodes.front()), notFound);
}

TEST_F(ItemServiceTest, TheStockTimerFollowsTheProfileButRunsAtMostEveryTenMinutes)
{
    int ticks = 0;
    QObject::connect(service.get(), &ItemService::stockRefreshDue, [&] { ++ticks; });
    // A setting of 5 is raised to 10 minutes, 45 is used as it is, and 0 gives 30.
    for (const auto &[setting, period] : {std::pair(5, 10min), std::pair(45, 45min), std::pair(0, 30min)}) {
        editProfile([&](POSProfileData &profile) { profile.updateItemStockIntervalInMinutes = setting; });
        ticks = 0;
        service->toggleSyncData(true);
        clock.advance(period - 1s);
        // Switching on again one second before the end must not restart the period, or the tick
        // would not come a second later.
        service->toggleSyncData(true);
        EXPECT_EQ(ticks, 0);
        clock.advance(1s);
        service->toggleSyncData(false);
        // Once switched off, another full period must add no tick.
        clock.advance(period);
        EXPECT_EQ(ticks, 1);
    }
}

} // namespace
