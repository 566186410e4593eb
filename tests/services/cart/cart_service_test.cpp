/*
 * Drives a cart service through adding, changing, replacing and removing lines, and checks what it
 * refuses and what it announces. The fixture's helpers await each call and turn its outcome into a
 * bool or a message, where an empty string means that nothing was refused. A listener records the
 * cart at each change event, so the tests see the order of the changes as well as their end state.
 * Where calls are meant to overlap, they are started first and awaited later.
 */
#include "services/cart/cart_service.h"

#include "core/localizations.h"
#include "domain/events/bus_events.h"
#include "sandbox/sample/pharmacy.h"
#include "support/session/test_rights.h"

using namespace sandbox::sample;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct CartServiceTest : SessionTest
{
    CartServiceTest()
    {
        // The cart is read while the event is handled, so an event sent ahead of its change would
        // record the old contents.
        events.on<TransactionChangedEvent>(service.get(), [this](const auto &) { announced << contents(); });
    }

    // "MED-001 x2.0, MED-002 x1.0"
    QString contents() const
    {
        QStringList lines;
        for (const auto &line : sale().cart.lines())
            lines << line->id + " x" + asShortest(line->enteredQuantity);
        return lines.join(", ");
    }

    CartLinePtr line(int index) const { return sale().cart.lines().at(index); }
    bool add(const QString &itemCode, MatchedFields matched = {})
    {
        return resultOf(service->addItem({item(itemCode), matched}));
    }
    QString plus(int index) { return resultOf(service->increaseLineQuantity(line(index))).value_or(""); }
    QString minus(int index) { return resultOf(service->decreaseLineQuantity(line(index))).value_or(""); }

    // The refusal, which must have left the line alone.
    QString save(int index, const std::function<void(CartLine &)> &edit)
    {
        const auto own = line(index);
        const CartLine before = *own;
        // The edit goes to a copy because saveLine takes the cart's line and its wanted state
        // separately. The other copy, before, stays untouched to compare with after a refusal.
        CartLine edited = before;
        edit(edited);
        const auto refusal = resultOf(service->saveLine(own, edited));
        EXPECT_TRUE(!refusal || *own == before);
        return refusal ? refusal->message : "";
    }

    QString saveQuantity(int index, double quantity)
    {
        return save(index, [&](CartLine &edited) { edited.enteredQuantity = quantity; });
    }

    // Must stay above service, whose initializer already uses rights.checker.
    TestRights rights{*this};
    std::shared_ptr<CartService> service =
        std::make_shared<CartService>(session, rights.checker, TransactionType::Sales);
    // The cart as it was at each TransactionChangedEvent.
    QStringList announced;
};

TEST_F(CartServiceTest, AddsMergesAndRemovesAnnouncingEachChangeAfterIt)
{
    add(paracetamol);
    add(paracetamol);
    add(metformin);
    EXPECT_DOUBLE_EQ(sale().cart.total(), 43);
    EXPECT_DOUBLE_EQ(toPrecision(sale().cart.totalTaxes()), 3);
    EXPECT_FALSE(line(0)->isNew);
    EXPECT_EQ(prompts.topToasts.size(), 3);

    service->selectLine(line(1));
    // Lowering a quantity of 1 removes the line, and the selection has to go with it.
    EXPECT_EQ(minus(1), "");
    EXPECT_FALSE(service->selectedLine());
    // No line has this index, so the call changes nothing and announces nothing.
    service->removeLineAtIndex(5);
    EXPECT_EQ(saveQuantity(0, 0), "");
    // Five entries for three adds, the decrease and the save with quantity 0, which also removes
    // its line. Selecting a line adds none.
    EXPECT_THAT(announced,
                ElementsAre("MED-001 x1.0", "MED-001 x2.0", "MED-001 x2.0, MED-005 x1.0", "MED-001 x2.0", ""));
}

TEST_F(CartServiceTest, AsksWhereToPutAnItemThatIsDiscounted)
{
    add(paracetamol);
    save(0, [](CartLine &edited) { edited.enteredDiscountValue = 1; });
    announced.clear();

    EXPECT_FALSE(add(paracetamol));
    EXPECT_THAT(announced, IsEmpty());
    // The answers are used in turn: true raises the discounted line to 2, false puts the item on a
    // line of its own.
    prompts.answers = {true, false};
    add(paracetamol);
    add(paracetamol);
    EXPECT_THAT(announced, ElementsAre("MED-001 x2.0", "MED-001 x2.0, MED-001 x1.0"));
}

TEST_F(CartServiceTest, OfflineRefusesWhatCannotBeSold)
{
    auto unpriced = item(ibuprofen);
    unpriced.priceListRate.reset();
    // Each run starts a new transaction, so a line added by one case cannot affect the next.
    const auto adds = [&](bool isOnline, bool forcesOnline, bool allowsRateEdit) {
        editProfile([&](POSProfileData &profile) {
            profile.forceOnlineMode = forcesOnline;
            profile.allowItemRateEditOnSales = allowsRateEdit;
        });
        session->resetCurrentTransaction(isOnline);
        return resultOf(service->addItem({unpriced}));
    };
    EXPECT_TRUE(adds(true, true, false));
    EXPECT_TRUE(adds(false, false, true));
    // Forced online mode refuses an offline sale even where rates may be edited, and shows the
    // popup. Without it, the missing price is what refuses the item, with a toast, as nobody may
    // enter a rate.
    EXPECT_FALSE(adds(false, true, true));
    EXPECT_FALSE(adds(false, false, false));
    EXPECT_EQ(prompts.noInternetPopups, 1);
    EXPECT_THAT(prompts.toasts, ElementsAre(valueOf("missing_item_price")));
    EXPECT_EQ(contents(), "");
}

TEST_F(CartServiceTest, EveryWayPastTheMaximumNeedsTheSupervisor)
{
    const QString exceeded = valueOf("Exceeded maximum allowed quantity");
    add(codeine);
    EXPECT_EQ(plus(0), "");
    EXPECT_EQ(rights.codesAsked, 0);

    announced.clear();
    EXPECT_FALSE(add(codeine));
    // Adding shows its refusal as a toast, whereas the plus and the save below hand the message
    // back to their caller.
    EXPECT_THAT(prompts.toasts, ElementsAre(exceeded));
    EXPECT_EQ(plus(0), exceeded);
    EXPECT_EQ(saveQuantity(0, 3), exceeded);
    EXPECT_EQ(contents(), "MED-004 x2.0");
    EXPECT_THAT(announced, IsEmpty());

    rights.approves = true;
    add(codeine);
    plus(0);
    minus(0);
    EXPECT_EQ(contents(), "MED-004 x3.0");
    // Three refused tries, the approved add and the approved plus make five. Going down from 4 to
    // 3 asks for no code, though 3 is still past the maximum of 2.
    EXPECT_EQ(rights.codesAsked, 5);
}

TEST_F(CartServiceTest, ReplacesALineOnlyOnceItsSuccessorIsAccepted)
{
    addLine(codeine, 2);
    add(paracetamol);
    announced.clear();

    // Codeine already stands at 2, so another one would exceed its maximum. The paracetamol line
    // must survive this refusal.
    EXPECT_FALSE(resultOf(service->replaceCartLine(line(1), item(codeine))));
    EXPECT_TRUE(resultOf(service->replaceCartLine(line(1), item(ibuprofen))));
    // The 2 of the outgoing line do not count against its successor. The new line goes to the end
    // of the cart, and a replacement is announced once, not as a removal and an addition.
    EXPECT_TRUE(resultOf(service->replaceCartLine(line(0), item(codeine))));
    EXPECT_THAT(announced, ElementsAre("MED-004 x2.0, MED-002 x1.0", "MED-002 x1.0, MED-004 x1.0"));
}

TEST_F(CartServiceTest, RefusesAFractionOfAWholeUnit)
{
    add(paracetamol);
    add("CARE-008");
    EXPECT_EQ(saveQuantity(0, 1.5), valueOf("qty_error"));
    EXPECT_EQ(saveQuantity(1, 1.1), "");
    // In doubles 1.1 - 1 is 0.10000000000000009, so the expected 0.1 also checks that this error
    // does not show.
    minus(1);
    EXPECT_EQ(contents(), "MED-001 x1.0, CARE-008 x0.1");
}

TEST_F(CartServiceTest, ATrackedItemWaitsInTheEditorForItsBatch)
{
    int requests = 0;
    QObject::connect(service.get(), &CartService::cartInformationRequested, [&] { ++requests; });
    add(amoxicillin);
    EXPECT_EQ(service->selectedLine(), line(0));
    EXPECT_TRUE(service->hasIncompleteLine());
    EXPECT_THAT(announced, ElementsAre("MED-003 x1.0"));

    const QString expiry = resultOf(service->tracking().getExpiryDate(amoxicillin, "AMX-A")).value();
    // The start of a batch code, or the expiry date of another batch, is not enough. Year and
    // month are enough for the date, as the last case shows. That case must stay last, since an
    // accepted save ends the selection that the earlier ones work with.
    const std::tuple<QString, QString, QString> cases[]{
        {"", "", "batch_no_is_req"},
        {"AMX", expiry, "batch_no_isn't_valid"},
        {"AMX-OLD", "2021-06-30", "batch_no_isn't_valid"},
        {"AMX-A", "", "expiry_date_is_req"},
        {"AMX-B", expiry, "expiry_date_isn't_valid"},
        {"AMX-A", expiry.left(7), ""},
    };
    for (const auto &[batch, date, key] : cases) {
        const auto pick = [&](CartLine &edited) {
            edited.batchCode = batch;
            edited.expiryDate = date;
        };
        EXPECT_EQ(save(0, pick), valueOf(key));
    }
    EXPECT_FALSE(service->selectedLine());
    EXPECT_FALSE(service->hasIncompleteLine());

    // With the batch given from the start, the expiry date is filled in and no further input is
    // requested.
    add(amoxicillin, {.batchNumber = "AMX-A"});
    EXPECT_EQ(line(1)->expiryDate, expiry);
    EXPECT_EQ(requests, 1);
}

TEST_F(CartServiceTest, ABatchLimitsItsOwnLinesCountedInItsOwnUnit)
{
    auto medicine = item(amoxicillin);
    medicine.uoms.push_back({medicine.id, "Box", 2});
    medicine.batches = {{.batchId = "B10", .quantity = 50}, {.batchId = "B1", .quantity = 3}};
    resultOf(session->dbController().getPOSItemRepository().saveItems({medicine}));
    sql().execute("DELETE FROM POSItemBatchEntity WHERE batchId LIKE 'AMX%'");
    for (const char *batch : {"B10", "B1", "B1"})
        add(amoxicillin, {.batchNumber = batch});

    const QString tooMany = valueOfFormat("invalid_qty", {"3.0"});
    EXPECT_EQ(saveQuantity(0, 20), "");
    EXPECT_EQ(plus(1), "");
    EXPECT_EQ(plus(2), tooMany);
    EXPECT_EQ(save(1, [](CartLine &edited) { edited.selectedUOM = "Box"; }), tooMany);
    EXPECT_EQ(contents(), "MED-003 x20.0, MED-003 x2.0, MED-003 x1.0");

    // On a return the batch's quantity is no limit, so the step refused above now passes.
    service = std::make_shared<CartService>(session, rights.checker, TransactionType::Returns);
    EXPECT_EQ(plus(2), "");
}

TEST_F(CartServiceTest, ASerialIsOneUnitOnOneLine)
{
    const SearchItemResult scanned{item(thermometer), {.serialNumber = "TH-1001"}};
    // Started but not awaited before the second scan runs. The earlier call still gets the serial,
    // whichever result is collected first.
    auto first = service->addItem(scanned);
    EXPECT_FALSE(resultOf(service->addItem(scanned)));
    EXPECT_TRUE(resultOf(std::move(first)));
    EXPECT_THAT(prompts.errors, ElementsAre(ContainsText("TH-1001")));
    EXPECT_EQ(plus(0), valueOf("one_unit_per_serial"));
    // Saving a line with the serial it already has must not be taken for a second use.
    EXPECT_EQ(saveQuantity(0, 1), "");

    add(thermometer);
    const auto enter = [&](const char *serial) {
        return save(1, [&](CartLine &edited) { edited.serialNumber = serial; });
    };
    EXPECT_EQ(enter(""), valueOf("serial_no_is_req"));
    for (const char *unavailable : {"TH-1000", "TH-1001", "TH-100"})
        EXPECT_EQ(enter(unavailable), valueOf("serial_no_isn't_valid"));
    EXPECT_EQ(enter("TH-1002"), "");
}

TEST_F(CartServiceTest, QuickPressesAllCount)
{
    add(amoxicillin, {.batchNumber = "AMX-A"});
    // The results are dropped, so the presses overlap. The total of 4 comes out only if each press
    // counts from the quantity that the one before it left.
    service->increaseLineQuantity(line(0));
    service->increaseLineQuantity(line(0));
    plus(0);
    EXPECT_EQ(contents(), "MED-003 x4.0");
}

TEST_F(CartServiceTest, WhatWaitedForTheSupervisorStaysOutOfTheNextSale)
{
    rights.approves = true;
    service->selectLine(addLine(codeine, 2));
    auto adding = service->addItem({item(codeine)});
    auto raising = service->increaseLineQuantity(line(0));
    // The sale is replaced while both calls are pending, and then the fixture gives up its
    // service. Both must still finish, and report failure instead of writing to the new cart.
    session->resetCurrentTransaction(true);
    EXPECT_FALSE(service->selectedLine());
    service.reset();

    EXPECT_FALSE(resultOf(std::move(adding)));
    EXPECT_EQ(resultOf(std::move(raising)), valueOf("cart_line_changed"));
    EXPECT_EQ(contents(), "");
}

TEST_F(CartServiceTest, BoxesCountedAsPiecesKeepTheirPriceAndDiscount)
{
    CartLine edited = *addLine(faceMask);
    edited.selectedUOM = "Box";
    edited.rate = 23;
    edited.enteredDiscountValue = 3;
    edited.enteredRate = 20;
    // 25 pieces are 2.5 boxes of ten, so the line falls back to pieces. The rate becomes 23 / 10 =
    // 2.3, the discount 3 / 10 = 0.3 a piece or 7.5 in all, and the total 25 x 2 = 50.
    edited.update(25);
    EXPECT_EQ(edited.selectedUOM, "Piece");
    EXPECT_DOUBLE_EQ(edited.rate, 2.3);
    EXPECT_DOUBLE_EQ(edited.lineDiscountValue(), 7.5);
    EXPECT_DOUBLE_EQ(edited.lineTotal(), 50);
}

} // namespace
