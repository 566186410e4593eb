/*
 * Opens the alternatives of a cart line from the editor, from its sheet and from the cart table,
 * and checks whether they offer item details.
 */
#include "components/items/alternatives/item_alternatives_controller.h"
#include "services/cart/cart_service.h"
#include "support/sale/test_sale.h"

using namespace sandbox::sample;
using namespace testing;

namespace {

struct SaleCartTest : SaleTest
{
    SaleCartTest() { openSale(); }
};

TEST_F(SaleCartTest, ALinesAlternativesLeadToTheirDetailsExceptFromTheSheetThatMadeWayForThem)
{
    add(naproxen);
    const CartLinePtr line = sale().cart.lines()[0];
    CartLineDetailsController &editor = *screen->cart()->editor();
    // Gives false as well when no picker is on top, so a true also proves that it opened. All
    // views are closed afterwards so that the next case starts clean.
    const auto alternativesHaveDetails = [this] {
        const auto picker = navigator.top<ItemAlternativesController>();
        const bool hasDetails = picker && picker->hasDetails();
        navigator.closeAll();
        settle();
        return hasDetails;
    };

    editor.edit(line);
    editor.replace();
    EXPECT_TRUE(alternativesHaveDetails());

    editor.edit(line);
    // The sheet closes to make way for the alternatives, which leaves no line selected.
    editor.showSheet();
    editor.replace();
    EXPECT_FALSE(alternativesHaveDetails());
    EXPECT_EQ(screen->context().cartService->selectedLine(), nullptr);

    screen->cart()->table()->swap(0);
    EXPECT_TRUE(alternativesHaveDetails());
}

} // namespace
