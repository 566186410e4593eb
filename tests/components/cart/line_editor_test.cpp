/*
 * Drives the line editor by its entries, as the view would, and checks what reaches the cart line.
 * An edit works on typed values until `save`, which may refuse with a toast, ask a supervisor or
 * raise a warning that has to be accepted. The tests therefore edit, type, save and then compare
 * the line, the toasts and the warning's message. They cover units, batches, serials, returns and
 * the rights of the transaction kinds.
 */
#include "cart_fixture.h"

#include "components/cart/editor/line_editor_dialogs.h"
#include "components/cart/editor/line_uoms_controller.h"
#include "domain/events/bus_events.h"

using namespace sandbox::sample;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct LineEditorTest : CartFixture
{
    CartLineDetailsController &editor() const { return screen->editor; }
    PriceEntry &price() const { return *editor().price(); }
    DiscountEntry &discount() const { return *price().discount(); }
    QuantityEntry &quantity() const { return *editor().quantity(); }
    TrackingEntry &tracking() const { return *editor().tracking(); }

    // Settles before it returns, so that the entries are filled when the test starts to type.
    // Gives the line back, to let a test add and edit in one expression.
    CartLinePtr edit(CartLinePtr line)
    {
        editor().edit(line);
        settle();
        return line;
    }

    // Gives the warning that it had to close, if any.
    QString rest()
    {
        // An open warning ends the wait as well, since a task that awaits its acceptance would
        // keep the count above zero.
        waitUntil([this] { return runningTaskCount() == 0 || navigator.top<LineWarningController>(); });
        const auto warning = navigator.top<LineWarningController>();
        if (!warning)
            return {};
        warning->accept();
        settle();
        return warning->property("message").toString();
    }

    // An empty string means that no warning came up. It doesn't mean that the line was stored: a
    // refusal by toast gives an empty string too.
    QString save()
    {
        editor().save();
        return rest();
    }

    // "rate - discount = net rate"
    static QString pricesOf(const CartLinePtr &line)
    {
        return asShortest(line->rate) + " - " + asShortest(line->enteredDiscountValue) + " = "
               + asShortest(line->enteredRate);
    }
};

// Discount, batch and unit are entered without settling in between, so the save has to include
// what the unit and the batch still change.
TEST_F(LineEditorTest, ABoxOfABatchWithADiscountReachesTheServerEvenWhenSavedAtOnce)
{
    edit(add(amoxicillin));
    discount().setPercent("10");
    tracking().setBatch("AMX-B");
    editor().pickUnit("Box");
    EXPECT_EQ(save(), "");
    EXPECT_FALSE(editor().hasLine());

    validate();
    const auto sent = server.lastRequest("create_update_validate_draft_invoice").json()["items"][0];
    EXPECT_EQ(sent["uom"], "Box");
    EXPECT_EQ(sent["batch_number"], "AMX-B");
    EXPECT_EQ(sent["quantity"], 1.0);
    // Batch AMX-B costs 36 a piece, so a box of 12 costs 432. Ten percent of that is 43.2, which
    // leaves 388.8.
    EXPECT_EQ(sent["rate"], 432.0);
    EXPECT_EQ(sent["total_applied_discount_value"], 43.2);
    EXPECT_DOUBLE_EQ(cart().total(), 388.8);
}

TEST_F(LineEditorTest, ABoxIsPricedAndLimitedAsABox)
{
    const auto line = add(faceMask);
    // As a validation leaves it: with the price of the box, and without its units.
    cart().editLine(line, [](CartLine &box) {
        box.selectedUOM = "Box";
        box.setPrice(23);
        box.maxAllowedDiscountPercent = 10;
        // The editor has to find the units by itself, or the picks of Piece and Box below could
        // not work.
        box.uoms.clear();
    });
    edit(line);
    // 20.7 is 2.3 below 23, which is exactly the permitted 10 percent.
    price().setNetRate("20.7");
    EXPECT_EQ(discount().percentText(), "10.00");
    save();
    EXPECT_EQ(pricesOf(line), "23.0 - 2.3 = 20.7");

    // Converts in both directions: a tenth of the box gives 2.3, 0.23 and 2.07 for a piece, and
    // going back must restore the box's figures without a rounding loss.
    for (const auto &[unit, prices] : {std::pair{"Piece", "2.3 - 0.23 = 2.07"}, {"Box", "23.0 - 2.3 = 20.7"}}) {
        edit(line);
        editor().pickUnit(unit);
        save();
        EXPECT_EQ(pricesOf(line), prices);
    }
}

TEST_F(LineEditorTest, ATypedNetRateBecomesADiscountWithinTheItemsMaximum)
{
    const QString refusal = valueOfFormat("exceeded_max_discount_percent", {"20"});
    // The item's maximum is 20 percent of 11.5, so 9.2 is the lowest net rate that passes and 9.19
    // is refused. A rate above the price, such as 12, becomes a negative discount of 0.5. Zero and
    // an empty text both amount to the whole price and are refused.
    const struct
    {
        QString typed;
        QString prices;
        bool isRefused = false;
    } cases[] = {{"9.2", "11.5 - 2.3 = 9.2"},
                 {"12", "11.5 - -0.5 = 12.0"},
                 {"9.19", "11.5 - 0.0 = 11.5", true},
                 {"0", "11.5 - 0.0 = 11.5", true},
                 {"", "11.5 - 0.0 = 11.5", true}};
    for (const auto &each : cases) {
        SCOPED_TRACE(each.typed.toStdString());
        prompts.toasts.clear();
        const auto line = edit(addLine(paracetamol));
        price().setNetRate(each.typed);
        save();
        EXPECT_EQ(pricesOf(line), each.prices);
        EXPECT_EQ(prompts.toasts, each.isRefused ? QStringList{refusal} : QStringList());
        // A refused save keeps the line in the editor, while a stored one lets go of it.
        EXPECT_EQ(editor().hasLine(), each.isRefused);
    }

    const auto priceless = addLine(ibuprofen);
    // A discount can't be worked out from a price of zero. The typed net rate becomes the price
    // instead, and the 50 percent entered after it has no effect.
    cart().editLine(priceless, [](CartLine &line) { line.setPrice(0); });
    edit(priceless);
    price().setNetRate("7");
    discount().setPercent("50");
    save();
    EXPECT_EQ(pricesOf(priceless), "7.0 - 0.0 = 7.0");
}

TEST_F(LineEditorTest, BatchAndExpiryDateFollowWhicheverWasPicked)
{
    const auto line = edit(add(amoxicillin));
    EXPECT_TRUE(tracking().isBatchRequiredAndNotEntered());
    EXPECT_THAT(tracking().batches(), ElementsAre("AMX-A", "AMX-B"));
    // The dates are in the order of the batches: the first belongs to AMX-A, the second to AMX-B.
    const QStringList dates = tracking().expiryDates();

    // Picking a date brings its batch along without a warning.
    tracking().pickExpiryDate(dates[0]);
    EXPECT_EQ(rest(), "");
    EXPECT_EQ(tracking().batch(), "AMX-A");

    tracking().pickBatch("AMX-B");
    // The warning names the date of the other batch, yet the pick still takes effect once it is
    // accepted.
    EXPECT_EQ(rest(), valueOfFormat("expiry_date_notifier", {line->title, dates[0]}));
    EXPECT_EQ(tracking().expiryDate(), dates[1]);
    // The price follows the batch as well: 36 for AMX-B, and 34.5 again after the return to AMX-A.
    EXPECT_EQ(price().netRateText(), "36.00");

    tracking().pickBatch("AMX-A");
    save();
    EXPECT_EQ(line->batchCode, "AMX-A");
    EXPECT_EQ(line->expiryDate, dates[0]);
    EXPECT_EQ(line->rate, 34.5);
}

TEST_F(LineEditorTest, ARefusedOrCancelledEditChangesNothingAndOnlyAnIncompleteLineIsRemoved)
{
    const auto first = add(ibuprofen);
    const auto masks = addLine(faceMask, 5);
    const auto incomplete = edit(add(amoxicillin));
    const auto last = addLine(paracetamol);
    // A copy of the whole line, so that a change to a member that the test doesn't name shows up
    // too.
    const CartLine before = *incomplete;
    editor().pickUnit("Box");
    EXPECT_EQ(save(), valueOf("batch_no_is_req"));
    EXPECT_EQ(*incomplete, before);

    // Moves the edited line up by one. The cancel must still remove that line and not the one now
    // at its old position.
    cart().removeLine(first);
    // The line still lacks its required batch, so cancelling takes it out of the cart.
    editor().cancel();
    EXPECT_THAT(cart().lines(), ElementsAre(masks, last));

    edit(masks);
    editor().pickUnit("Box");
    // This line was complete before the edit. It stays, and the unit that was picked is dropped.
    editor().cancel();
    settle();
    EXPECT_THAT(cart().lines(), ElementsAre(masks, last));
    EXPECT_EQ(masks->enteredQuantity, 5);
    EXPECT_EQ(masks->selectedUOM, "Piece");
}

// Codeine may be sold up to a quantity of 2, so each way to 3 has to ask for the supervisor's
// code.
TEST_F(LineEditorTest, TheMaximumQuantityNeedsTheSupervisorByPlusAndByEditor)
{
    const auto line = add(codeine);
    screen->table.increment(0);
    // The first increment reached 2. This one would reach 3, is refused and leaves the line at 2.
    screen->table.increment(0);
    edit(line);
    EXPECT_EQ(quantity().text(), "2.0");
    // The entry itself goes to 3. Only the save is checked, which makes the second code and the
    // second toast.
    quantity().plus();
    save();
    EXPECT_EQ(rights.codesAsked, 2);
    EXPECT_EQ(prompts.toasts, QStringList(2, valueOf("Exceeded maximum allowed quantity")));
    EXPECT_EQ(line->enteredQuantity, 2);

    rights.approves = true;
    // Two saves in a row ask once: the count goes from 2 to 3, not to 4. The refused edit was
    // still open with its quantity of 3.
    editor().save();
    save();
    EXPECT_EQ(rights.codesAsked, 3);
    EXPECT_EQ(line->enteredQuantity, 3);
}

TEST_F(LineEditorTest, CountsInSeveralUnitsBecomePiecesAtThePiecePrice)
{
    const auto line = edit(add(amoxicillin));
    tracking().pickBatch("AMX-A");
    editor().pickUnit("Box");
    discount().setPercent("10");
    editor().showLineUnits();
    const auto counter = navigator.top<LineUOMsController>();
    EXPECT_EQ(counter->units()->value(1, "unit"), "Pack");
    // A count must be a whole number that isn't negative.
    for (const char *invalid : {"1.5", "-1", "x"}) {
        counter->setCount(0, invalid);
        EXPECT_FALSE(counter->canSave());
    }

    int changes = 0;
    events.on<TransactionChangedEvent>(service.get(), [&](const auto &) { ++changes; });
    // Four boxes are 48 pieces, and that brings a warning. Accepting it leaves the counter open
    // for another count, with the line unchanged and no event fired.
    counter->setCount(0, "4");
    counter->save();
    waitUntil([&] { return navigator.top<LineWarningController>() != nullptr; });
    navigator.top<LineWarningController>()->accept();
    EXPECT_FALSE(counter->isClosed());
    EXPECT_EQ(line->enteredQuantity, 1);
    EXPECT_EQ(changes, 0);

    // The counts are the line's at once, in pieces, while what was typed waits for the save.
    counter->setCount(0, "2");
    counter->setCount(1, "3");
    counter->setCount(2, "5");
    counter->save();
    settle();
    EXPECT_TRUE(counter->isClosed());
    // Two boxes of 12, three packs of 3 and five pieces: 24 + 9 + 5 = 38.
    EXPECT_EQ(line->enteredQuantity, 38);
    EXPECT_EQ(line->selectedUOM, "Piece");
    EXPECT_EQ(line->lineUOMsWithQty.at("Box"), 2);
    // The three counts reach the cart as one change.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(quantity().text(), "38.0");
    // The batch was picked but not saved before the counting, and must survive the new quantity
    // and unit.
    EXPECT_EQ(tracking().batch(), "AMX-A");
    EXPECT_EQ(save(), "");
    EXPECT_EQ(line->enteredQuantity, 38);
    EXPECT_EQ(line->selectedUOM, "Piece");
    // The rate is that of a piece of AMX-A although Box had been picked. Ten percent of 34.5 is
    // 3.45, which leaves 31.05.
    EXPECT_DOUBLE_EQ(line->rate, 34.5);
    EXPECT_DOUBLE_EQ(line->enteredRate, 31.05);
    EXPECT_DOUBLE_EQ(line->enteredDiscountValue, 3.45);

    edit(line);
    editor().showLineUnits();
    // The counts are kept on the line. From the 38 pieces alone the counter could not know how
    // they were split.
    EXPECT_EQ(navigator.top<LineUOMsController>()->units()->value(2, "countText"), "5");
}

TEST_F(LineEditorTest, AReturnInvoiceLineStaysWithinWhatWasSold)
{
    // Puts the editor's edited copy in place of the whole line.
    const auto write = [this](CartLinePtr line, CartLine edited) {
        cart().editLine(line, [&](CartLine &own) { own = edited; });
    };
    // The first function tells how much was sold, here 3 for whatever line it is asked about.
    openScreen({.transactionType = TransactionType::Returns,
                .returnInvoice = ReturnInvoiceEditing{[](const CartLine &) { return 3.0; }, write}});
    const auto line = edit(addLine(amoxicillin, 3));

    // Plus stops at the 3 that were sold, and 7 is brought down to 3 by either button. Minus
    // doesn't go from 1 to 0 and leaves 0.5 alone. An empty text becomes 1 with both.
    const std::tuple<QString, QString, QString> steps[] = {
        {"3", "3.0", "2.0"}, {"7", "3.0", "3.0"}, {"1", "2.0", "1.0"}, {"0.5", "1.5", "0.5"}, {"", "1.0", "1.0"}};
    for (const auto &[typed, afterPlus, afterMinus] : steps) {
        quantity().setText(typed);
        quantity().plus();
        EXPECT_EQ(quantity().text(), afterPlus);
        // Typed again, so that minus starts from the same text as plus did.
        quantity().setText(typed);
        quantity().minus();
        EXPECT_EQ(quantity().text(), afterMinus);
    }

    for (const char *typed : {"3.5", ".", "2"}) {
        // Checked at the start of each round, so it also proves that 3.5 and the lone point before
        // it were refused.
        EXPECT_EQ(line->enteredQuantity, 3);
        quantity().setText(typed);
        save();
    }
    EXPECT_EQ(line->enteredQuantity, 2);
    EXPECT_THAT(prompts.toasts,
                ElementsAre(valueOfFormat("return_quantity_above_sold", {"3.0"}), valueOf("enter_valid_quantity")));
}

TEST_F(LineEditorTest, EachKindOfTransactionHasItsOwnRights)
{
    using enum TransactionType;
    // In each case one right is granted alone. The rate right for sales opens neither returns nor
    // material requests, and returns have a rate right of their own. The discount right holds for
    // sales and quotations but not for returns.
    const struct
    {
        bool POSProfileData::*granted;
        TransactionType type;
        bool canEditRate;
        bool canEditDiscount;
    } cases[] = {{&POSProfileData::allowItemRateEditOnSales, Sales, true, false},
                 {&POSProfileData::allowItemRateEditOnSales, Returns, false, false},
                 {&POSProfileData::allowItemRateEditOnSales, MaterialRequest, false, false},
                 {&POSProfileData::allowItemRateEditOnReturnItem, Returns, true, false},
                 {&POSProfileData::allowUserToEditDiscount, Sales, false, true},
                 {&POSProfileData::allowUserToEditDiscount, Quotation, false, true},
                 {&POSProfileData::allowUserToEditDiscount, Returns, false, false}};
    for (const auto &each : cases) {
        editProfile([&](POSProfileData &profile) {
            profile.allowItemRateEditOnSales = profile.allowItemRateEditOnReturnItem = false;
            profile.allowUserToEditDiscount = false;
            profile.*each.granted = true;
        });
        // Opened after the profile has changed, so that the new editor works with the rights of
        // this case.
        openScreen({.transactionType = each.type});
        EXPECT_EQ(editor().canEditRate(), each.canEditRate) << &each - cases;
        EXPECT_EQ(editor().canEditDiscount(), each.canEditDiscount) << &each - cases;
    }
}

TEST_F(LineEditorTest, AMissingSerialOrBatchCanBePickedOutsideASaleToo)
{
    openScreen({.transactionType = TransactionType::Quotation});
    const auto batched = edit(add(amoxicillin));
    tracking().pickBatch("AMX-A");
    save();
    EXPECT_EQ(batched->batchCode, "AMX-A");
    edit(batched);
    // Once the line has its batch, a quotation doesn't let it be picked again.
    EXPECT_FALSE(tracking().canPickBatch());

    const auto device = edit(add(thermometer));
    // A serial number stands for a single device, so its quantity can't be edited.
    EXPECT_FALSE(quantity().isEnabled());
    tracking().setSerial("TH-1000");
    EXPECT_EQ(save(), valueOf("serial_no_isn't_valid"));
    // Part of a number narrows the list of serials, and the full one is then taken from that list.
    // TH-1000 was refused because it isn't an available serial.
    tracking().setSerial("1002");
    tracking().setSerial(tracking().serials().at(0));
    save();
    EXPECT_EQ(device->serialNumber, "TH-1002");
    EXPECT_THAT(prompts.toasts, IsEmpty());
}

} // namespace
