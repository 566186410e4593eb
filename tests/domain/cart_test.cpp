/*
 * Exercises the cart as a whole: how lines merge, how totals are formed and which changes are
 * announced. Each test gets a new cart wired to its own event bus, and the fixture turns the bus
 * events into short texts that can be compared in order. Totals come from the lines unless figures
 * fetched from the server stand in for them. Lines are handled as shared objects, so a test can
 * hold on to one and check that the cart goes by identity and not by equal content.
 */
#include "core/event_bus.h"
#include "core/lists.h"
#include "domain/cart/pos_cart.h"
#include "domain/events/bus_events.h"
#include "support/base/testing.h"
#include "support/domain/samples.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Makes a free offer line: it carries the offer markers, and its discount equals its whole rate,
// so it adds nothing to the totals. The rate is read at this moment, so a change of unit has to
// come before this call.
CartLine given(CartLine line)
{
    line.setOfferMarkers(true, std::nullopt, {"OFFER-1"});
    return discounted(line, line.rate);
}

// Returns a copy of the line with one field replaced through a pointer to member, so that a case
// can differ from the plain sample in just that field.
template <typename Field, typename Value>
CartLine with(Field field, Value value, CartLine line = sampleLine("A"))
{
    line.*field = value;
    return line;
}

class Cart : public testing::Test
{
protected:
    // Subscribes before a test touches the cart, so the first change is recorded too. The handlers
    // write to events, which is already constructed when this body runs.
    Cart()
    {
        bus.on<LineAddedToCartEvent>(&cart, [this](const auto &event) { events << "added " + event.line->id; });
        bus.on<LineRemovedFromCartEvent>(&cart, [this](const auto &event) { events << "removed " + event.line->id; });
        bus.on<TransactionChangedEvent>(&cart, [this](const auto &) { events << "changed"; });
    }

    // Lists the quantities in row order, which shows at once how many rows there are and which of
    // them took a merge.
    std::vector<double> quantities() const { return mapL(cart.lines(), &CartLine::enteredQuantity); }

    // Must be declared before the cart, because members are built in this order and the cart is
    // given the bus.
    EventBus bus;
    POSCart cart{bus};
    QStringList events;
};

} // namespace

TEST_F(Cart, TotalsToTheCent)
{
    const std::vector vat{includedTax(15)};
    const std::vector levy{excludedTax(15)};
    const struct
    {
        const char *name;
        std::vector<CartLine> lines;
        double discountPercent;
        // Net, taxes, total, discount, grand total.
        const char *figures;
    } cases[] = {
        {"empty", {}, 10, "0.00 0.00 0.00 0.00 0.00"},
        {"included tax",
         {sampleLine("A", 9.99, 3, vat), sampleLine("B", 4.5, 1, vat)},
         0,
         "29.97 4.50 34.47 0.00 34.47"},
        {"excluded tax",
         {sampleLine("A", 9.99, 3, levy), sampleLine("B", 4.5, 1, levy)},
         0,
         "34.47 5.17 39.64 0.00 39.64"},
        {"each net is rounded", {sampleLine("A", 0.125), sampleLine("B", 0.125)}, 0, "0.26 0.00 0.26 0.00 0.26"},
        {"taxes are summed unrounded",
         {sampleLine("A", 0.03, 1, levy), sampleLine("B", 0.03, 1, levy)},
         0,
         "0.06 0.01 0.07 0.00 0.07"},
        {"weighed goods", {sampleLine("A", 23.9, 0.355, vat)}, 0, "7.38 1.11 8.49 0.00 8.49"},
        {"boxes and pieces",
         {inBoxes(sampleLine("A", 2.3, 2, vat)), sampleLine("A", 2.3, 5, vat)},
         0,
         "58.00 8.70 66.70 0.00 66.70"},
        {"invoice discount", {sampleLine("A", 125, 2, {includedTax(25)})}, 10, "200.00 50.00 250.00 25.00 225.00"},
        {"line and invoice discount",
         {discounted(sampleLine("A", 50, 2, levy), 5)},
         7,
         "90.00 13.50 103.50 7.25 96.25"},
        {"a discount of half a cent", {sampleLine("A", 100.05)}, 30, "100.05 0.00 100.05 30.02 70.03"},
        // Each of these discounts is a half cent whose double lies just below it.
        {"half a cent as written", {sampleLine("A", 10.05)}, 10, "10.05 0.00 10.05 1.01 9.04"},
        {"half a cent of a bigger total", {sampleLine("A", 26.75)}, 10, "26.75 0.00 26.75 2.68 24.07"},
        {"half of an odd cent", {sampleLine("A", 1.15)}, 50, "1.15 0.00 1.15 0.58 0.57"},
        {"less than half a cent", {sampleLine("A", 10.04)}, 10, "10.04 0.00 10.04 1.00 9.04"},
        {"a free item",
         {sampleLine("A", 11.5, 2, vat), given(sampleLine("A", 11.5, 1, vat))},
         0,
         "20.00 3.00 23.00 0.00 23.00"},
    };
    for (const auto &[name, lines, discountPercent, figures] : cases) {
        // The cases share one cart, so it has to be emptied first; otherwise the lines of the
        // previous case would be counted or merged.
        cart.replaceLines({});
        for (const auto &line : lines)
            cart.addLine(line);
        cart.setDiscountPercent(discountPercent);

        QStringList texts;
        for (const double figure :
             {cart.netTotal(), cart.totalTaxes(), cart.total(), cart.discountValue(), cart.grandTotal()})
            texts << asFixed(figure);
        EXPECT_EQ(texts.join(' '), figures) << name;
        // What is shown is what is stored and sent.
        for (const double figure : {cart.discountValue(), cart.grandTotal()})
            EXPECT_EQ(figure, Money(figure).amount()) << name;
    }
}

TEST_F(Cart, ShowsTheServersFiguresUntilTheyAreCleared)
{
    cart.addLine(sampleLine("A", 100));
    // Reads the getters anew on each call, so the same list can be checked after every step.
    const auto figures = [&] {
        return std::vector{cart.netTotal(),      cart.totalTaxes(), cart.total(),
                           cart.discountValue(), cart.grandTotal(), cart.outstandingAmount()};
    };

    cart.updateFetchedData(5, {.discountValue = 12,
                               .netTotal = 80,
                               .total = 92,
                               .grandTotal = 79,
                               .outstandingAmount = 30,
                               .totalTaxes = 11});
    EXPECT_THAT(figures(), ElementsAre(80, 11, 92, 12, 79, 30));

    // The new figures replace the earlier set completely. Those left out are worked out again from
    // the lines, and a discount of 0 gives way to the percentage: 5% of the server's total of 200
    // is 10, leaving 190.
    cart.updateFetchedData(5, {.discountValue = 0, .total = 200});
    EXPECT_THAT(figures(), ElementsAre(100, 0, 200, 10, 190, 190));

    // The percentage outlives the fetched figures and now applies to the cart's own total of 100.
    cart.clearFetchedData();
    EXPECT_THAT(figures(), ElementsAre(100, 0, 100, 5, 95, 95));
}

TEST_F(Cart, DropsTheServersDiscountAmountWithTheDiscountThatItCameFrom)
{
    cart.addLine(sampleLine("A", 100));

    cart.updateFetchedData(10, {.discountValue = 10});
    cart.addLine(sampleLine("B", 100));
    cart.clearFetchedData();
    // The total is now 200, so 10% is 20; the server's 10 was worked out for one line.
    EXPECT_EQ(cart.discountValue(), 20) << "a percent follows the changed cart";

    cart.updateFetchedData(0, {.discountValue = 12});
    cart.clearFetchedData();
    EXPECT_EQ(cart.discountValue(), 12) << "a plain amount does not depend on the cart";

    // Setting a percentage replaces the plain amount of 12: 1% of 200 is 2.
    cart.setDiscountPercent(1);
    EXPECT_EQ(cart.discountValue(), 2);

    cart.updateFetchedData(10, {.discountValue = 20, .grandTotal = 180});
    // Resets the discount alone. The fetched grand total stays in force until the fetched data are
    // cleared.
    cart.resetTransactionDiscount();
    EXPECT_EQ(cart.discountValue(), 0);
    EXPECT_EQ(cart.grandTotal(), 180);
}

TEST_F(Cart, MergesTheWholeQuantityIntoTheFirstMatchingPaidLine)
{
    cart.replaceLines({given(sampleLine("A")), sampleLine("A", 10, 2), sampleLine("A")});

    // The free line comes first but is passed over, and the third row matches as well but is not
    // reached. The call returns the very line that the cart holds, not a copy.
    EXPECT_EQ(cart.addLine(sampleLine("A", 10, 5)), cart.lines()[1]);

    EXPECT_THAT(quantities(), ElementsAre(1, 7, 1));
    EXPECT_EQ(cart.total(), 80);
    // Neither replacing the lines nor merging into one publishes an event on the bus.
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Cart, KeepsApartLinesThatAreNotTheSameGoods)
{
    const std::pair<const char *, CartLine> cases[] = {
        {"another item", sampleLine("B")},
        {"another unit", inBoxes(sampleLine("A"))},
        {"another default unit", with(&CartLine::defaultUOM, "Box")},
        {"another shelf", with(&CartLine::pickingLocation, TitledItem{"L1", "Shelf 1"})},
        {"serial-tracked", with(&CartLine::isSerialRequired, true)},
        {"batch-tracked", with(&CartLine::isBatchRequired, true)},
        {"a free item", given(sampleLine("A"))},
    };
    for (const auto &[name, line] : cases) {
        // Starts each case with a single plain line, so two rows of 1 mean that nothing was
        // merged.
        cart.replaceLines({sampleLine("A")});
        cart.addLine(line);
        EXPECT_THAT(quantities(), ElementsAre(1, 1)) << name;
    }

    events.clear();
    // Passing false asks for a row of its own even though an identical paid line is there. The
    // events are cleared first because the loop above recorded its additions.
    cart.addLine(sampleLine("A"), false);
    EXPECT_THAT(quantities(), ElementsAre(1, 1, 1));
    EXPECT_THAT(events, ElementsAre("added A"));
}

TEST_F(Cart, GivesAnOffersQuantityBackOnceToTheFirstPaidLine)
{
    cart.replaceLines({given(sampleLine("A")), sampleLine("A", 10, 2), sampleLine("A", 10, 4),
                       given(sampleLine("A", 10, 9)), given(sampleLine("Gift"))});

    // The first free A returns its quantity of 1 to the first paid A, which grows from 2 to 3. The
    // 9 of the second free A is dropped and not added as well. The gift has no paid line to return
    // to and simply goes.
    cart.removeFreeOfferLines();

    EXPECT_THAT(quantities(), ElementsAre(3, 4));
    EXPECT_EQ(cart.total(), 70);
    EXPECT_THAT(events, ElementsAre("removed A", "removed A", "removed Gift"));
}

TEST_F(Cart, ChargesTheFullRateOnceLineDiscountsAreReset)
{
    cart.replaceLines({discounted(inBoxes(sampleLine("A")), 20), sampleLine("B")});

    cart.resetItemDiscount();

    EXPECT_EQ(cart.lines()[0]->enteredDiscountValue, 0);
    EXPECT_EQ(cart.total(), 130);
}

TEST_F(Cart, CountsQuantitiesByItemAndTellsEqualLinesApart)
{
    // In an empty cart there is no paid line, so the answer is true; callers that need a free item
    // must check for lines themselves.
    EXPECT_TRUE(cart.allItemsFree());
    cart.replaceLines({sampleLine("A", 10, 2), sampleLine("A", 10, 2), given(sampleLine("B", 10, 0.5))});
    const auto first = cart.lines()[0];

    EXPECT_FALSE(cart.allItemsFree());
    EXPECT_EQ(cart.cartLinesTotalQty(), 4.5);
    EXPECT_EQ(cart.cartLinesCountDistinct(), 2);
    EXPECT_EQ(cart.totalItemQty("A"), 4);
    // The first two lines are equal in content, so leaving out one of them must go by identity: 2
    // remain, not 0.
    EXPECT_EQ(cart.totalItemQtyWithoutLine(first), 2);

    // Taking out the second twin must leave the first in place. The free B adds nothing, so 20 is
    // the price of the remaining two.
    cart.removeLine(cart.lines()[1]);
    EXPECT_EQ(cart.indexOf(first), 0);
    EXPECT_EQ(cart.total(), 20);
}

TEST_F(Cart, ChoosingALinesOwnPickingLocationAgainClearsIt)
{
    const auto line = cart.addLine(sampleLine("A"));

    cart.updatePickingLocation(line, {"L1", "Shelf 1"});
    cart.updatePickingLocation(line, {"L2", "Shelf 2"});
    // A line with the same shelf merges, which shows that the new location already counts in
    // matching. This merge adds no event to the list checked below.
    EXPECT_EQ(cart.addLine(with(&CartLine::pickingLocation, TitledItem{"L2", "Shelf 2"})), line);

    // The location is compared by its id, so another title with the same id still counts as
    // choosing it again.
    cart.updatePickingLocation(line, {"L2", "Renamed"});
    EXPECT_FALSE(line->pickingLocation);
    EXPECT_THAT(events, ElementsAre("added A", "changed", "changed", "changed"));
}

TEST_F(Cart, IgnoresALineThatItNoLongerHolds)
{
    cart.replaceLines({sampleLine("A")});
    const auto replaced = cart.lines()[0];
    // The new line has the same content as the old one but is another object, so the old handle
    // must no longer reach anything.
    cart.replaceLines({sampleLine("A")});

    cart.editLine(replaced, [](CartLine &line) { line.enteredQuantity = 5; });
    cart.updatePickingLocation(replaced, {"L1", "Shelf 1"});
    cart.removeLine(replaced);
    // The cart has just row 0, so this index is out of range and is ignored.
    cart.removeLineAt(1);

    EXPECT_THAT(quantities(), ElementsAre(1));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Cart, AnnouncesEachRowOnceTheTotalsFollowIt)
{
    QStringList steps;
    // The name is captured by copy because the slot runs after this call has returned. The slot
    // reads the count and total while the signal is being emitted, which catches a signal sent
    // before the cart is up to date.
    const auto record = [&](auto signal, const QString &name) {
        QObject::connect(&cart, signal, [&, name](int index) {
            steps << QString("%1 %2 of %3, total %4").arg(name).arg(index).arg(cart.lineCount()).arg(cart.total());
        });
    };
    cart.addLine(sampleLine("A"));
    // Connected after the first line is added, so that addition leaves no step behind.
    record(&POSCart::lineAdded, "added");
    record(&POSCart::lineChanged, "changed");
    record(&POSCart::lineRemoved, "removed");

    cart.addLine(sampleLine("B"));
    // Merges into row 1, so listeners to rows are told of a change although the bus gets no event
    // for a merge.
    cart.addLine(sampleLine("B"));
    cart.removeLineAt(0);

    EXPECT_THAT(steps, ElementsAre("added 1 of 2, total 20", "changed 1 of 2, total 30", "removed 0 of 1, total 20"));
}
