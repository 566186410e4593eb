/*
 * Opens the approval dialog on a recording cashier instead of the real one, so that the picked
 * order can be read from its list of calls. A held invoice is first clicked under one tab, then
 * the overdue orders are filtered and one is picked by keys alone.
 */
#include "support/app/pos_journey.h"
#include "support/orders/recorded_cashier.h"

using ApprovalDialog = InVariants<PosJourney>;
IN_BOTH_LAYOUTS(ApprovalDialog);

TEST_P(ApprovalDialog, IsFilteredAndPickedFromByKeyboard)
{
    enter(Routes::invoiceSearch);
    const auto cashier = makeController<RecordedCashier>(session());
    cashier->lists.showApprovals({.mode = SalesOperationMode::CashierAndSales, .showOverDueTransactions = true});
    ui().click("approvalTab[1]");
    ui().click("heldInvoiceCard");
    ui().waitForText(valueOf("invoice_not_approved"));

    ui().click("approvalTab[0]");
    ui().waitFor([&] { return ui().count("orderCard") == 2; }, "the overdue orders");
    ui().item("approvalTab[3]")->forceActiveFocus();
    ui().press(Qt::Key_Tab);
    ASSERT_EQ(ui().focusedName(), "statusFilter");
    // Four steps down end on the status that leaves one of the two overdue orders.
    for (int status = 0; status < 4; ++status)
        ui().press(Qt::Key_Down);
    ui().press(Qt::Key_Return);
    ui().waitFor([&] { return ui().count("orderCard") == 1; }, "the approved order");
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Return})
        ui().press(key);
    ui().waitForView("POSInvoiceListScreen");
    EXPECT_EQ(cashier->calls, QStringList{"order SO-00004 readOnly fromApproval"});
}
