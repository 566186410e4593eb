#include "components/cart/table/cart_controller.h"
#include "support/sale/test_sale.h"

namespace {

using CartTable = SaleTest;

// The offers of a line are a sale's and a return's; a quotation lists its offers in the side panel.
TEST_F(CartTable, OnlyASaleOrAReturnHasALinesOffersColumn)
{
    for (const auto [type, hasOffers] : {std::pair{TransactionType::Sales, true},
                                         {TransactionType::Returns, true},
                                         {TransactionType::Quotation, false}}) {
        openSale(type);
        const CartController &table = *screen->cart()->table();
        EXPECT_EQ(table.canShowOffers(), hasOffers) << static_cast<int>(type);
        EXPECT_TRUE(table.canRemove()) << static_cast<int>(type);
    }
}

} // namespace
