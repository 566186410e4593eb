#include "components/stock/stock_dialogs.h"
#include "sandbox/sample/pharmacy.h"
#include "support/app/pos_journey.h"

namespace {

using LossOfSales = InVariants<PosJourney>;
IN_BOTH_LAYOUTS(LossOfSales);

TEST_P(LossOfSales, IsRecordedForAChosenCustomerReasonAndItem)
{
    enter(Routes::databaseViewer);
    showLossOfSales(session());
    ui().click("customerBox");
    ui().click("selectorRow[0]");
    ui().click("reason");
    ui().press(Qt::Key_Return);
    ui().fill("lossItemSearch", sandbox::sample::naproxen);
    ui().press(Qt::Key_Return);
    ui().click("lossLine/plus");
    EXPECT_EQ(ui().text("lossTotal"), "57.50 SAR");
    ui().click("submit");
    machine.clock.advance(500ms);
    ui().waitForText(valueOf("loss_of_sale_submitted"));

    ASSERT_EQ(server.shop().lostSales.size(), 1);
    const sandbox::LostSale &lost = server.shop().lostSales.front();
    EXPECT_EQ(lost.reason, "Out of Stock");
    EXPECT_NE(lost.customer, "");
    EXPECT_EQ(lost.items.at(0).quantity, 2);
}

} // namespace
