/*
 * Follows orders between the desks: a sales desk prepares them and hands them on, a cash desk
 * opens and pays them, and a desk that does both chooses the type itself. Every case runs in both
 * layouts on a sandbox shop whose sales and ledger outlast a change of desk, which is how one desk
 * finds what another has left. Settings of the shop and the till's user are changed before a desk
 * is entered.
 */
#include "app/composition.h"
#include "components/sale/sales_transaction_controller.h"
#include "services/sale/pos_transaction_manager.h"
#include "support/app/cashier_journey.h"

using namespace sandbox::sample;

namespace {

using CashierMode = InVariants<CashierJourney>;
IN_BOTH_LAYOUTS(CashierMode);

TEST_P(CashierMode, AnAdvanceAndTheRestAreEachCountedOnce)
{
    enterDesk(salesDesk);
    // The id is kept, since the cash desk opens this very order twice: for the advance and for the
    // rest.
    const auto id = prepareOrder(creditCustomer, SalesTransactionType::Prepayment);
    ui().click("sendToCashier");
    answerPrinting(true);
    ui().waitForText(valueOf("sent_to_cashier_message"));

    till.user = "supervisor";
    enterDesk(cashDesk);
    openOrder(id);
    startPayment();
    // Ten of the 34.5 due, which turns the button into one for an advance.
    pay(0, "10");
    EXPECT_EQ(ui().text("create"), valueOf("pay_advance"));
    pressCreate();
    ui().waitForText(valueOf("advance_paid_successfully"));

    openOrder(id);
    validate();
    startPayment();
    pay();
    submit();

    const auto &ledger = server.shop().ledger;
    ASSERT_EQ(ledger.size(), 2);
    EXPECT_EQ(ledger[0].payments, (sandbox::Amounts{{"Cash", 10}}));
    EXPECT_EQ(ledger[1].payments, (sandbox::Amounts{{"Cash", 24.5}}));
    // The two payments add up to 34.5, on top of the 500 that makes up the rest of the shift's
    // cash. An advance counted again with the final payment would give 544.5.
    EXPECT_EQ(resultOf(POSTransactionManager(session()).getCurrentTotalCashAmountInShift()), 534.5);
}

TEST_P(CashierMode, OnlyTheButtonOfTheOrderBeingSentShowsProgress)
{
    enterDesk(salesDesk);
    prepareOrder(creditCustomer, SalesTransactionType::Prepayment);
    const SaleStatus &status = *sale().status();
    ui().click("sendToCashier");
    ui().waitForView("PrintingOptionsWidget");
    // The printing question keeps the hand-off open behind the dialog.
    EXPECT_TRUE(status.isBusy());
    // Busy as a whole, yet not validating: the two are told apart so that one button's progress
    // does not show on another.
    EXPECT_FALSE(status.isValidating());
    // Ends the hand-off, which would otherwise still be waiting for its answer when the test is
    // over.
    answerPrinting(false);
}

TEST_P(CashierMode, ACreditFacilityOrderIsSubmittedOnceAndNeverUploaded)
{
    enterDesk(salesDesk);
    prepareOrder(creditCustomer, SalesTransactionType::CreditFacility);
    EXPECT_FALSE(ui().has("sendToCashier"));
    ui().click("submitCreditFacility");
    ui().waitForView("PrintingOptionsWidget");
    // A sync that starts while the order is stored, but the sale not yet cleared.
    const auto sync = makeController<POSSyncTransactionController>(session(), nullptr);
    sync->load();
    // Time passes while the question is still open, so that work that falls due meanwhile runs
    // against the stored order.
    machine.clock.advance(std::chrono::seconds(61));
    answerPrinting(false);

    EXPECT_EQ(machine.printing.documents.size(), 2);
    // A second request would mean that the sync had sent the order again beside the sale's own
    // submission.
    EXPECT_EQ(server.requests("submit_order").size(), 1);
    EXPECT_EQ(sync->unsyncedCount(), 0);
    ASSERT_EQ(server.shop().ledger.size(), 1);
    EXPECT_FALSE(server.shop().ledger[0].wasOffline);
}

TEST_P(CashierMode, ThePickSlipIsPrintedFromTheDesktopsPreview)
{
    enterDesk(dispensary);
    prepareOrder(creditCustomer);
    clickAction("previewPickSlip");
    ui().waitForView("PreviewPickSlipWidget");
    // The portrait preview has no print button, so the case ends here for that layout.
    if (!isLandscape()) {
        EXPECT_FALSE(ui().has("printPickSlip"));
        return;
    }
    ui().click("printPickSlip");
    ui().waitFor([this] { return machine.printing.documents.size() == 1; }, "the slip");
    waitUntilIdle();

    EXPECT_TRUE(server.lastRequest("download_document").address.contains("pick_slip"));
}

TEST_P(CashierMode, ADeskThatSellsAndTakesPaymentsChoosesTheTypeOfASaleThatHasNone)
{
    // Emptied before the desk is entered, so that the sale starts without a type and preparing the
    // order has to choose one.
    server.shop().set("default_transaction_type", "");
    enterDesk(dispensary);
    prepareOrder(creditCustomer, SalesTransactionType::Prepayment);
    EXPECT_EQ(sale().context().cashier().saleType, SalesTransactionType::Prepayment);
}

TEST_P(CashierMode, AnOrderIsStoppedFromTheList)
{
    enterDesk(cashDesk);
    // In portrait the list of orders has to be opened first.
    if (!isLandscape())
        ui().click("seeAllOrders");
    findOrder(readyOrder);
    ui().click("orderCard/stop");
    ui().click("ok");

    // Another order has to be shown as well, because a list that is still empty would satisfy the
    // absence of the stopped one by itself.
    ui().waitFor([this] { return ui().shows("SO-00002") && !ui().shows(readyOrder); }, "the other orders");
    EXPECT_EQ(server.shop().sale(readyOrder).status, sandbox::Sale::Status::Closed);
}

TEST_P(CashierMode, AnApprovedOrderOrInvoiceIsLoadedReadOnly)
{
    // Approved in the shop before any desk is entered, so that the approval tabs find documents to
    // load.
    for (sandbox::Sale &document : server.shop().sales) {
        if (document.approval == sandbox::waitingForApproval)
            document.approval = sandbox::approved;
    }
    const auto load = [&](const char *profile, const QString &tab, const QString &card) {
        enterDesk(profile);
        clickAction("approvals");
        ui().click(tab);
        ui().click(card);
        // Waits for both, as a sale may turn read-only while its loading is still going on.
        ui().waitFor([&] { return sale().rules()->isReadOnly() && !sale().status()->isBusy(); }, "a read-only sale");
        EXPECT_FALSE(sale().cart()->isEmpty());
        // Returned by value, so the result stays good when the next call enters another desk.
        return sale().context().cashier();
    };
    EXPECT_TRUE(load(salesDesk, "approvalTab[2]", "orderCard").isCreditFacility());
    EXPECT_TRUE(ui().property("submitCreditFacility", "enabled").toBool());
    EXPECT_TRUE(load(cashDesk, "approvalTab[0]", "heldInvoiceCard").hasApprovedInvoice);
}

TEST_P(CashierMode, EachModeHasItsOwnButtons)
{
    const QString checkout = isLandscape() ? "checkout" : "create";
    const auto shownIn = [&](const char *profile) {
        enterDesk(profile);
        QStringList names{checkout, "sendToCashier", "submitCreditFacility", "readyToPay", "readyToPayTab", "itemsTab"};
        // What is not on the screen is dropped and the rest keeps its order, so the expected texts
        // below follow the order of this list.
        names.removeIf([&](const QString &name) { return !ui().has(name); });
        return names.join(' ');
    };
    EXPECT_EQ(shownIn(mainCounter), checkout);
    EXPECT_EQ(shownIn(salesDesk), "sendToCashier");
    EXPECT_EQ(shownIn(cashDesk), isLandscape() ? "checkout readyToPay readyToPayTab" : "create readyToPay");
    EXPECT_EQ(shownIn(dispensary), isLandscape() ? "checkout readyToPayTab itemsTab" : "create");
}

} // namespace
