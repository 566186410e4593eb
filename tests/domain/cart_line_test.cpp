/*
 * Checks the arithmetic of a single cart line and what is carried over when it becomes a
 * transaction item. Lines are built from samples and then adjusted by helpers that switch the unit
 * to boxes of twelve or set a discount per selected unit. The order of those helpers matters,
 * since a rate set before the switch to boxes is a rate per piece. Expected values are compared
 * exactly where rounding or the untouched price must hold, and approximately where a product of
 * doubles is left unrounded.
 */
#include "support/base/testing.h"
#include "support/domain/samples.h"

TEST(CartLine, ComputesEveryTaxOnTheUntaxedPriceAndRoundsOnlyTheNet)
{
    const struct
    {
        const char *name;
        CartLine line;
        double net, tax, taxedTotal, total;
    } cases[] = {
        {"included", sampleLine("A", 125, 2, {includedTax(25)}), 200, 50, 250, 250},
        {"excluded", sampleLine("A", 125, 2, {excludedTax(25)}), 250, 62.5, 312.5, 250},
        {"both", sampleLine("A", 125, 2, {includedTax(25), excludedTax(10)}), 200, 70, 270, 250},
        {"half a cent", sampleLine("A", 0.125, 3), 0.38, 0, 0.38, 0.375},
        {"discounted boxes", discounted(inBoxes(sampleLine("A", 10, 2, {excludedTax(15)})), 12), 216, 32.4, 248.4, 216},
    };
    for (const auto &[name, line, net, tax, taxedTotal, total] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(line.lineNet(), net);
        EXPECT_DOUBLE_EQ(line.lineTaxValue(), tax);
        EXPECT_DOUBLE_EQ(line.lineTaxedTotal(), taxedTotal);
        EXPECT_DOUBLE_EQ(line.lineTotal(), total);
    }
}

TEST(CartLine, PrefersTheItemsOwnTaxRateAndDropsItsSign)
{
    auto item = sampleItem();
    // The item's VAT rate of 0 must win over the 15 passed in, so zero counts as a rate and not as
    // missing. The "Other" tax has no counterpart among the taxes passed in and adds nothing to
    // the line.
    item.taxes = {{"Other", 99}, {"VAT", 0}};

    const auto line = CartLine::fromItem(item, {excludedTax(-5), includedTax(15)}, {}, 0);

    EXPECT_EQ(line.lineTaxes, (std::vector<CartLineTax>{{"Sales levy", 5, false}, {"Value added tax", 0, true}}));
}

TEST(CartLine, TakesTheDiscountPercentOfTheSelectedUnitsRate)
{
    const auto boxes = discounted(inBoxes(sampleLine("A", 10, 3)), 12);
    // 12 off a box of 120 is 10%; measured against the piece rate of 10 it would be 120%. Over
    // three boxes the discount comes to 36.
    EXPECT_EQ(boxes.enteredDiscountPercent(), 10);
    EXPECT_EQ(boxes.lineDiscountValue(), 36);

    // Without a price there is nothing to take a percentage of, so the result is 0 and not a
    // division by zero.
    const auto unpriced = CartLine::fromItem(sampleItem("A", std::nullopt), {}, {}, 0);
    EXPECT_EQ(discounted(unpriced, 5).enteredDiscountPercent(), 0);
}

TEST(CartLine, PricesOtherUnitsFromTheRateWithItsTaxAndWithoutItsDiscount)
{
    auto boxes = discounted(inBoxes(sampleLine("A", 11.5, 2, {includedTax(15)})), 12);
    // The box rate of 138 divided by twelve gives 11.5, with the included tax still in it and the
    // discount of 12 left out.
    EXPECT_EQ(boxes.baseRate(), 11.5);

    // No rate can be derived for a unit that the line does not know, and nullopt keeps that apart
    // from a rate of 0.
    boxes.selectedUOM = "Pallet";
    EXPECT_EQ(boxes.baseRate(), std::nullopt);
}

TEST(POSTransactionItem, KeepsWhatWasEnteredOnTheLine)
{
    auto line = discounted(inBoxes(sampleLine("A", 10, 2, {includedTax(15), excludedTax(5)})), 12);
    line.lineNumber = 3;
    line.serialNumber = "S-1";
    line.batchCode = "B-1";
    line.originPrice = 2.5;

    // The price stays per piece at 10 while the quantity of 2 counts boxes. Both tax rates are
    // added up to 20, and 108 is the box rate of 120 less the discount of 12.
    EXPECT_EQ(POSTransactionItem::fromTableItem(line), (POSTransactionItem{.id = "A",
                                                                           .title = "Title of A",
                                                                           .priceListRate = 10,
                                                                           .taxPercent = 20,
                                                                           .untaxedPrice = 108,
                                                                           .discountValue = 12,
                                                                           .quantity = 2,
                                                                           .lineNumber = 3,
                                                                           .serialNumber = "S-1",
                                                                           .batchNumber = "B-1",
                                                                           .selectedUOM = "Box",
                                                                           .basePrice = 2.5}));
}

TEST(POSTransactionItem, IsBilledAtTheRateThatTheCustomerWasCharged)
{
    // Sets both rates, as if the cashier had sold at this price. It is applied inside inBoxes, so
    // 8 is the price of a piece and must win over the list price of 10.
    const auto soldAt = [](double rate, CartLine line) {
        line.enteredRate = line.rate = rate;
        return line;
    };
    const std::tuple<const char *, CartLine, double> cases[] = {
        {"list price", sampleLine("A", 0.1), 0.1},
        {"list price, in boxes", inBoxes(sampleLine("A", 0.1)), 0.1},
        {"typed for an item without a price", soldAt(7, sampleLine("A", 0)), 7},
        {"a batch's price, in boxes", inBoxes(soldAt(8, sampleLine("A", 10))), 8},
    };
    // The comparison is exact, so going through the box rate of 1.2 must not change the last
    // digits of 0.1. These cases do not set originPrice, and basePrice then equals the billed
    // price.
    for (const auto &[name, line, price] : cases) {
        const auto item = POSTransactionItem::fromTableItem(line);
        EXPECT_EQ(item.priceListRate, price) << name;
        EXPECT_EQ(item.basePrice, price) << name;
    }
}
