/*
 * Checks the item list's controller without a window: searching, paging, scanning, filtering and
 * the open details. Time moves only when a test advances the clock, which starts delayed searches,
 * and settle() then lets the answers arrive. Most tests read the result from the list's rows or
 * from the cart's lines. Settings such as the profile or the language are changed before the list
 * is asked for anything that depends on them.
 */
#include "sample_counter.h"

#include "components/items/search/advanced_search_controller.h"
#include "core/localizations.h"

namespace {

using namespace sandbox::sample;
using testing::ElementsAre;
using testing::IsEmpty;

using ItemListTest = CounterTest;

TEST_F(ItemListTest, SearchesFromFourCharactersOnceTheTypingPauses)
{
    list.useFullItemList();
    settle();
    EXPECT_EQ(found().size(), 20);

    list.search()->edit("ibupr");
    // The pause lasts 500 ms: at 499 nothing has been requested, and one more millisecond starts
    // the search.
    clock.advance(499ms);
    EXPECT_FALSE(list.results()->isLoading());
    clock.advance(1ms);
    settle();
    EXPECT_THAT(found(), ElementsAre(ibuprofen));

    // Three characters are too few to start a search, so the previous answer stays. An empty text
    // is no short search: it brings back the full first page.
    searchFor("ibu");
    EXPECT_THAT(found(), ElementsAre(ibuprofen));
    searchFor("");
    EXPECT_EQ(found().size(), 20);
}

TEST_F(ItemListTest, PagesByItsModeAndTheFullViewSharesTheSearch)
{
    list.useLimitedItemList();
    settle();
    EXPECT_EQ(found().size(), 6);
    // Six rows are all that this mode offers; there is no further page to load.
    EXPECT_TRUE(list.results()->isComplete());

    list.openFullView();
    searchFor("MED-0");
    list.results()->loadMore();
    // The full view loads twelve rows at a time. The count stays at 12 while the second page is on
    // its way and reaches 20 when its eight rows arrive.
    EXPECT_EQ(found().size(), 12);
    waitForPage(list.results());
    EXPECT_EQ(found().size(), 20);

    navigator.closeAll();
    settle();
    // Closing the full view puts the list back into its limited mode, starting again from the
    // first item.
    EXPECT_EQ(found().size(), 6);
    EXPECT_EQ(found().first(), paracetamol);

    list.useFullItemList();
    settle();
    EXPECT_EQ(found().size(), 20);
}

TEST_F(ItemListTest, AutoAddTakesTheOnlyAnswerToASearchExactlyOnce)
{
    searchFor(ibuprofen);
    list.setAutoAddToCart(true);
    // The single row was found before the setting was turned on. Loading it again is not a new
    // search, so it must not be added.
    list.refresh();
    settle();
    // Several items answer to this name, so there is none to choose.
    searchFor("Paracetamol");
    EXPECT_THAT(counter->lines(), IsEmpty());

    list.search()->edit(paracetamol);
    clock.advance(100ms);
    // Enter searches before the typing pause is over. The clock later passes the end of that
    // pause, which must not search again, or the line would become x2.
    list.search()->enter();
    clock.advance(200ms);
    settle();
    clock.advance(500ms);
    EXPECT_FALSE(list.results()->isLoading());
    EXPECT_THAT(counter->lines(), ElementsAre("MED-001 x1"));
    // A successful automatic add empties the search field, and the list returns to its first page.
    EXPECT_EQ(list.search()->text(), "");
    EXPECT_EQ(found().size(), 20);

    // The next code is under way before the answer to this one has come.
    list.search()->edit(metformin);
    // Sends the search for metformin. Its answer arrives only in settle(), after the text has
    // changed.
    clock.advance(500ms);
    list.search()->edit("MED");
    settle();
    EXPECT_THAT(counter->lines(), ElementsAre("MED-001 x1", "MED-005 x1"));
    // The item is still added, but the field is not emptied, because it already holds the next
    // input.
    EXPECT_EQ(list.search()->text(), "MED");
}

TEST_F(ItemListTest, AScanIsAnnouncedOnlyWhenItsItemWasAdded)
{
    const auto listening = list.scanner()->listen();
    // A third codeine would need a supervisor, and this test grants no approval, so the scan below
    // must leave the line at two.
    addLine(codeine, 2);

    machine.scanner.scan("no such code");
    machine.scanner.scan(codeine);
    settle();
    EXPECT_THAT(prompts.topToasts, testing::Contains(valueOf("item_not_found")));
    EXPECT_THAT(counter->lines(), ElementsAre("MED-004 x2"));
    EXPECT_EQ(machine.desktop.vibrations, 0);
    // Empties the cart so that the next scan starts from nothing.
    sale().cart.replaceLines({});

    // Both kinds of toast are cleared because the check below adds them up: one announcement in
    // total, whichever way it is shown.
    prompts.topToasts.clear();
    prompts.toasts.clear();
    // The spaces around the barcode must be ignored, and the barcode has to lead to the item with
    // the code MED-001.
    machine.scanner.scan(" 6281000000014 ");
    settle();
    EXPECT_THAT(counter->lines(), ElementsAre("MED-001 x1"));
    EXPECT_EQ(machine.desktop.vibrations, 1);
    EXPECT_EQ(prompts.topToasts.size() + prompts.toasts.size(), 1);
}

TEST_F(ItemListTest, AnOnlineOnlyProfileOpensNoScannerOffline)
{
    editProfile([](POSProfileData &profile) { profile.forceOnlineMode = true; });
    session->resetCurrentTransaction(false);
    list.openScanner();
    EXPECT_EQ(prompts.noInternetPopups, 1);
    // The refusal comes before the scanner's view is pushed, so the navigator stays empty.
    EXPECT_THAT(navigator.views, IsEmpty());
}

TEST_F(ItemListTest, AdvancedSearchFiltersByTheGroupsIdAndKeepsOnlyWhatWasApplied)
{
    AppLocalizations::instance().setLanguage("ar");
    // Gives the group a title that differs from its id. The panel shows and accepts the title,
    // while the filter has to use the id "Vitamins".
    sql().execute("UPDATE POSItemGroupEntity SET title = 'الفيتامينات' WHERE id = 'Vitamins'");
    // Opens a fresh panel each time and waits for the brands, since the choices are loaded after
    // it opens.
    const auto openPanel = [this] {
        list.openAdvancedSearch();
        auto panel = navigator.top<AdvancedSearchController>();
        waitUntil([&] { return !panel->brands().isEmpty(); });
        return panel;
    };

    auto panel = openPanel();
    EXPECT_THAT(panel->itemGroups(), testing::Contains("الفيتامينات"));
    panel->setText("itemGroupId", "الفيتامينات");
    panel->setText("title", "capsules");
    panel->accept();
    settle();
    EXPECT_THAT(found(), ElementsAre("VIT-002", "VIT-003", "VIT-005"));

    panel = openPanel();
    // Clears the panel's fields but closes it without accept(), so the filter applied before is
    // still what the next panel shows.
    panel->clearAll();
    panel->close();
    panel = openPanel();
    EXPECT_EQ(panel->texts()["itemGroupId"].toString(), "الفيتامينات");
    panel->close();

    list.clearFilters();
    settle();
    EXPECT_EQ(found().size(), 20);
    // clearFilters() also drops the applied values, so a new panel starts empty.
    EXPECT_EQ(openPanel()->texts()["title"].toString(), "");
}

TEST_F(ItemListTest, OnlyASaleRefusesSoldOutStockItems)
{
    editProfile([](POSProfileData &profile) { profile.hideUnavailableItems = true; });
    // With unavailable items hidden, only the first case is refused: a stock item with none left,
    // in a sale. The service has no stock to run out of, and the other two types do not sell from
    // stock.
    struct Case
    {
        TransactionType type;
        const char *itemCode;
        bool canAdd;
    };
    for (const auto &[type, itemCode, canAdd] : {Case{TransactionType::Sales, naproxen, false},
                                                 {TransactionType::Sales, pressureCheck, true},
                                                 {TransactionType::Quotation, naproxen, true},
                                                 {TransactionType::Returns, naproxen, true}}) {
        SCOPED_TRACE(toString(type).toStdString() + ' ' + itemCode);
        session->resetCurrentTransaction(true);
        // Each case needs its own screen because the transaction type is fixed when the services
        // are created.
        const auto screen = makeController<SampleCounter>(session, machine, rights.checker, type);
        screen->list.useFullItemList();
        screen->list.search()->edit(itemCode);
        screen->list.search()->submit();
        settle();
        EXPECT_EQ(screen->list.results()->value(0, "isOutOfStock").toBool(), !canAdd);

        screen->list.showDetails(0);
        screen->list.details()->addToCart();
        // The second press must not count: an allowed item ends as x1 with the details closed, a
        // refused one leaves the cart empty and the details open.
        screen->list.details()->addToCart();
        settle();
        EXPECT_EQ(screen->lines(), canAdd ? QStringList{QString(itemCode) + " x1"} : QStringList{});
        EXPECT_EQ(screen->list.details()->isOpen(), !canAdd);
    }
}

TEST_F(ItemListTest, TheShownStockFollowsTheServerAlsoInTheOpenDetails)
{
    editProfile([](POSProfileData &profile) { profile.hideUnavailableItems = true; });
    list.useFullItemList();
    searchFor(ibuprofen);
    list.showDetails(0);
    ItemDetailsController &details = *list.details();
    EXPECT_TRUE(details.canAdd());

    // Changes the stock on the server only. The list and the details learn of it through the
    // signal that follows.
    server.shop().items.change(ibuprofen).stock = 0;
    emit counter->items->stockRefreshDue();
    settle();
    EXPECT_THAT(column(list.results(), "quantityString"), ElementsAre(valueOf("out_of_stock")));
    // A local copy with no stock, used to build the expected text with the same function.
    POSItem soldOut = item(ibuprofen);
    soldOut.quantity = 0;
    EXPECT_EQ(details.item()["availability"], inStockText(soldOut));
    EXPECT_FALSE(details.canAdd());
    // Called although canAdd() is false, because the controller itself has to refuse, not just the
    // button.
    details.addToCart();
    settle();
    EXPECT_THAT(counter->lines(), IsEmpty());
}

} // namespace
