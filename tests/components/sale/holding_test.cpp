/*
 * Parks sales as held records and brings them back, then covers what else can end or replace a
 * sale: clearing, switching mode, reloading and opening a screen. Holding writes the cart to the
 * database and empties the screen; resuming rebuilds the cart and deletes the record, so a sale is
 * either open or held and not both. Some tests change the tables by SQL between the two steps to
 * reach states that the screen does not produce by itself. A question without a prepared answer
 * counts as declined, and several tests rely on that.
 */
#include "core/lists.h"
#include "core/localizations.h"
#include "core/routes.h"
#include "support/domain/samples.h"
#include "support/sale/test_sale.h"

using namespace sandbox::sample;
using namespace testing;

namespace {

struct Holding : SaleTest
{
    Holding() { openSale(); }

    // Holding asks for confirmation, so a yes is prepared first. The assignment also replaces any
    // answer left over from an earlier call.
    void hold()
    {
        prompts.answers = {true};
        screen->holdCurrentTransaction();
        settle();
    }

    // The list has to be loaded before a row can be resumed by its index. The row is resumed twice
    // without a pause, so every test that uses this also covers a double press.
    void resumeNewest()
    {
        resultOf(screen->held()->loadHeldTransactions());
        screen->resumeHeldTransaction(0);
        screen->resumeHeldTransaction(0);
        settle();
    }

    void reload()
    {
        screen->reloadMasterData();
        settle();
    }

    // What the server is sent of each line, and what the cashier sees of it.
    auto lines() const
    {
        // Values are compared instead of line pointers, because a resumed cart is built anew from
        // its record.
        return mapL(sale().cart.lines(), [](const CartLinePtr &line) {
            return std::tuple(line->id, line->selectedUOM, line->enteredQuantity, line->rate, line->enteredRate,
                              line->enteredDiscountValue, line->serialNumber, line->batchCode, line->expiryDate);
        });
    }
};

using Lifecycle = Holding;

TEST_F(Holding, AResumedSaleIsAsItWasHeldAndIsSoldOnce)
{
    choose(creditCustomer);
    // The cart gets one line of each difficult kind: another unit with its own rate and a
    // discount, a changed price, a serial number and a batch.
    sale().cart.editLine(addLine(faceMask, 2), [](CartLine &line) {
        line.selectedUOM = "Box";
        line.rate = line.enteredRate = 23;
        line = discounted(line, 1.15);
    });
    addLine(paracetamol);
    sale().cart.editLine(addLine(paracetamol), [](CartLine &line) { line.setPrice(13.1); });
    resultOf(screen->addItemToCart({item(thermometer), {.serialNumber = "TH-1001"}}));
    resultOf(screen->addItemToCart({item(amoxicillin), {.batchNumber = "AMX-A"}}));
    sale().cart.setDiscountPercent(5);
    screen->details()->setNotes("Back at five");
    validate();
    const auto held = lines();
    // Copied before holding, which empties the sale. The resumed sale must keep this id so that it
    // goes on with the same invoice on the server.
    const auto invoiceId = *sale().invoiceId;
    const double total = sale().cart.grandTotal();

    hold();
    EXPECT_THAT(records(), ElementsAre("held"));
    EXPECT_TRUE(sale().isEmpty());
    EXPECT_EQ(screen->details()->notes(), "");
    // The stock reads 220 while the sale is held and again after it is sold, so the goods are not
    // taken twice.
    EXPECT_EQ(item(faceMask).quantity, 220);

    resumeNewest();
    EXPECT_THAT(records(), IsEmpty());
    EXPECT_EQ(lines(), held);
    EXPECT_EQ(sale().cart.lines()[1]->originPrice, 11.5) << "what another unit would be priced from";
    EXPECT_EQ(*sale().invoiceId, invoiceId);
    EXPECT_EQ(screen->details()->notes(), "Back at five");

    checkOut();
    pay("Cash", "100");
    create();
    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_THAT(server.shop().ledger, ElementsAre(AllOf(Field(&sandbox::Booking::total, total),
                                                        Field(&sandbox::Booking::customer, creditCustomer))));
    EXPECT_EQ(item(faceMask).quantity, 220);
}

TEST_F(Holding, ItIsRefusedForAnEmptyCartAndBeyondTheLimitUntilOneExpires)
{
    // With a limit of one, the empty cart is refused first, the paracetamol is held, and the
    // ibuprofen is refused and stays in the cart.
    editProfile([](POSProfileData &profile) { profile.maximumOnHoldTransactions = 1; });
    hold();
    add(paracetamol);
    hold();
    add(ibuprofen);
    hold();
    EXPECT_THAT(takeErrors(), ElementsAre(valueOf("no_items_in_cart"), valueOf("cannot_add_new_hold_transaction")));

    // A day later the paracetamol record has expired. That makes room for the ibuprofen, and the
    // expired goods are back in stock at 500.
    clock.setNow(clock.now().addDays(1));
    hold();
    EXPECT_THAT(sql().rows("SELECT id FROM POSTransactionItemEntity"), ElementsAre(ibuprofen));
    EXPECT_EQ(item(paracetamol).quantity, 500);
}

TEST_F(Holding, ResumingLosesNeitherTheOpenSaleNorARecordWithAMissingItem)
{
    add(paracetamol);
    add(ibuprofen);
    hold();
    // The stored line now points to an item that does not exist, as if it had left the master data
    // while the sale was held.
    sql().execute("UPDATE POSTransactionItemEntity SET id = 'GONE-1' WHERE id = 'MED-002'");
    add(metformin);
    // No answer is prepared, so the open sale is not given up and its total stays at 20.
    resumeNewest();
    EXPECT_EQ(sale().cart.grandTotal(), 20);

    prompts.answers = {true};
    resumeNewest();
    // Just the paracetamol can be restored, at 11.50. The record stays held, because deleting it
    // would lose the line that could not be loaded.
    EXPECT_EQ(sale().cart.grandTotal(), 11.5);
    EXPECT_THAT(takeErrors(), ElementsAre(ContainsText("GONE-1")));
    EXPECT_THAT(records(), ElementsAre("held"));
}

TEST_F(Holding, ASaleWhoseRecordCannotBeDeletedStaysHeldAndCannotBeSoldAsWell)
{
    add(paracetamol);
    hold();
    resultOf(screen->held()->loadHeldTransactions());
    sql().failOn("DELETE", "POSTransactionEntity");

    // Called on the held list directly, so the exception reaches the test through resultOf(). The
    // cart must stay empty while the record exists, or the same sale could be sold twice.
    EXPECT_ANY_THROW(resultOf(screen->held()->resumeHeldTransaction(screen->held()->heldTransactions()->at(0))));
    EXPECT_THAT(records(), ElementsAre("held"));
    EXPECT_TRUE(sale().cart.isEmpty());
}

TEST_F(Holding, AHeldSaleIsNamedWithEachPartInItsOwnDirection)
{
    add(paracetamol);
    hold();
    resultOf(screen->held()->loadHeldTransactions());
    const auto *held = screen->held()->heldTransactions();
    const POSTransaction &record = held->at(0);
    // The expected label is built from the record itself, because its id is generated. Isolating
    // the parts keeps a right-to-left customer name from reordering the ids around it.
    EXPECT_EQ(held->value(0, "label").toString(),
              joinIsolated({record.transactionId.value(), record.customer.title, record.shiftId}, " - "));
}

TEST_F(Holding, TheReadOnlyMarkSurvivesHoldingButNotAClear)
{
    add(paracetamol);
    hold();
    // The mark is set in the table, and the second round of holding and resuming shows that it is
    // also written back from the open sale.
    sql().execute("UPDATE POSTransactionEntity SET isReadOnly = 1");
    resumeNewest();
    hold();
    resumeNewest();
    // Removing a line of a read-only sale does nothing, so the count below is still 1.
    screen->cart()->table()->remove(0);
    EXPECT_EQ(sale().cart.lineCount(), 1);
    EXPECT_FALSE(rules().canAddItems() || rules().canAddDiscount() || rules().canChangeCustomer());

    // The mark belongs to the sale and not to the screen, so clearing lifts it.
    resultOf(screen->clearWithoutAsking());
    EXPECT_TRUE(rules().canAddItems());
}

// Lifecycle is an alias of Holding, so these tests run under their own suite name with the same
// fixture.
TEST_F(Lifecycle, ClearingAndSwitchingAskBeforeASaleIsLost)
{
    add(paracetamol);
    screen->details()->selectSalesPerson("SP-001");
    // With no answer prepared, the sale keeps its line and stays online.
    screen->clearCurrentTransactionAndReload();
    settle();
    setOnline(false);
    EXPECT_TRUE(status().isOnline());
    EXPECT_EQ(sale().cart.lineCount(), 1);

    prompts.answers = {true};
    switchMode();
    EXPECT_THAT(prompts.questions, ElementsAre(ContainsText(valueOf("clear_transaction")),
                                               ContainsText(valueOf("toggle_transaction_online_status"))));
    EXPECT_FALSE(status().isOnline());
    // The agreed switch empties the cart and also drops the chosen sales person.
    EXPECT_TRUE(sale().isEmpty());
    EXPECT_FALSE(screen->salesPerson()->hasSelection());
}

TEST_F(Lifecycle, ReloadingAsksAboutHeldSalesAndChecksWhatItBrings)
{
    add(paracetamol);
    hold();
    // Without a yes the reload does not start: the held record is still there and no route is
    // opened.
    reload();
    EXPECT_THAT(records(), ElementsAre("held"));
    EXPECT_THAT(navigator.routes, IsEmpty());

    // The reloaded profile is checked for a usable receipt format. An empty one and one with an
    // unclosed section are each reported with their own error and lock the lines, and the valid
    // format unlocks them again.
    for (const auto &[format, error] : {std::pair{"", valueOf("pos_no_print_format")},
                                        {"{{#items}}", valueOf("unsupported_print_format")},
                                        {"{{grand_total}}", {}}}) {
        editProfile([&](POSProfileData &profile) { profile.receiptPrintFormat = format; });
        prompts.answers = {true};
        reload();
        EXPECT_EQ(status().loadError(), error);
        EXPECT_EQ(rules().canEditLines(), error.isEmpty());
    }
    EXPECT_THAT(navigator.routes, AllOf(SizeIs(3), Each(Routes::masterData)));
    // The agreed reload also removes the held sale.
    EXPECT_THAT(records(), IsEmpty());
}

TEST_F(Lifecycle, ASaleThatTheDiskKeepsFromLoadingSaysSoAndLoadsOnAReload)
{
    // Renaming the table makes one of the reads fail while the sale loads. The cashier must still
    // be able to leave, and a reload has to recover once the table is back.
    sql().execute("ALTER TABLE POSSalesPersonEntity RENAME TO Unreadable");
    openSale();
    EXPECT_FALSE(status().isLoaded());
    EXPECT_EQ(status().loadError(), valueOf("sale_load_failed"));
    EXPECT_TRUE(rules().canLeave());

    sql().execute("ALTER TABLE Unreadable RENAME TO POSSalesPersonEntity");
    reload();
    EXPECT_TRUE(status().isLoaded());
    EXPECT_EQ(status().loadError(), "");
    add(paracetamol);
    EXPECT_EQ(sale().cart.lineCount(), 1);
}

TEST_F(Lifecycle, AScreenNeverOpensOnTheCartOfAStoredSale)
{
    std::exchange(screen, nullptr)->close();
    addLine(paracetamol);
    // The sale outlives its screen, so it can be marked as stored in between. The next screen has
    // to begin with an empty cart instead of showing lines that were already sold.
    sale().markCreated({});
    openSale();
    EXPECT_TRUE(sale().cart.isEmpty());
    EXPECT_TRUE(rules().canEditLines());
}

} // namespace
