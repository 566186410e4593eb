/*
 * Checks the price, discount, quantity and stock rules of an item on sample objects with a few
 * fields set. Missing values and zeros are tested side by side, because they mean different things
 * for a price but the same for a quantity limit.
 */
#include "core/localizations.h"
#include "support/base/testing.h"
#include "support/domain/samples.h"

TEST(POSItem, TellsAMissingPriceFromAPriceOfZero)
{
    EXPECT_EQ(sampleItem("A", std::nullopt).displayPriceWithCurrency("SAR"), valueOf("NA"));
    EXPECT_EQ(sampleItem("A", std::nullopt).price(), 0);
    EXPECT_EQ(sampleItem("A", 0).displayPriceWithCurrency("SAR"), "0.00 SAR");
    EXPECT_EQ(sampleItem("A", 2.675).displayPrice(), "2.67");
    EXPECT_EQ(sampleItem("A", 2.675).price(), 2.67);
}

TEST(POSItem, LimitsTheDiscount)
{
    auto item = sampleItem("A", 200);
    item.minimumSellingRate = 150;
    item.maxAllowedDiscountPercent = 15;

    // The result is a price: 200 less 10% is 180. At 0 percent the minimum selling rate of 150 is
    // returned instead.
    EXPECT_EQ(item.computeMaxDiscount(10), 180);
    EXPECT_EQ(item.computeMaxDiscount(0), 150);
    // Takes 15% of the amount passed in, 80, and not of the item's own price.
    EXPECT_EQ(item.maxAllowedDiscountValue(80), 12);
}

TEST(POSItem, LimitsTheQuantityOnlyUnderAPositiveMaximum)
{
    // No maximum, zero and a negative one all mean no limit. 0.1 + 0.2 is slightly more than 0.3
    // as a double and must still pass, while 3.001 against 3 must not.
    const std::tuple<std::optional<double>, double, bool> cases[] = {
        {std::nullopt, 999, false}, {0, 999, false},         {-1, 999, false}, {3, 3, false},
        {3, 3.001, true},           {0.3, 0.1 + 0.2, false},
    };
    for (const auto &[maximum, quantity, exceeds] : cases)
        EXPECT_EQ(POSItem{.maxAllowedQtyPerTransaction = maximum}.exceedsMaxQuantity(quantity), exceeds) << quantity;
}

TEST(POSItem, TakesTheServersStockUnlessItIsAService)
{
    for (const bool isStockItem : {true, false}) {
        POSItem item{.quantity = 1, .isStockItem = isStockItem};
        item.updateQuickInfo(true, 7);
        // A service keeps its quantity of 1, whereas the offer flag is taken over for both kinds.
        EXPECT_EQ(item.quantity, isStockItem ? 7 : 1);
        EXPECT_TRUE(item.applicableForOffer);
    }
}
