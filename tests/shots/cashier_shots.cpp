/*
 * Pictures the sales and cash desks of the till, from preparing an order to paying for it. A test
 * enters a desk with a given profile and takes its pictures there, some of them under names that
 * differ between landscape and portrait.
 */
#include "support/app/cashier_journey.h"

using namespace sandbox::sample;

using CashierShots = InVariants<CashierJourney>;
IN_EVERY_VARIANT(CashierShots);

TEST_P(CashierShots, SalesDesk)
{
    enterDesk(salesDesk);
    prepareOrder(creditCustomer, SalesTransactionType::Prepayment);
    ui().shoot("mode-sales");
    ui().click("sendToCashier");
    ui().waitForView("PrintingOptionsWidget");
    ui().shoot("cashier-order-sent");
    // The printing options have to be answered first, as the next order starts from the desk
    // behind them.
    answerPrinting(false);

    machine.clock.advance(std::chrono::seconds(5));
    prepareOrder(noCreditCustomer, SalesTransactionType::CreditFacility);
    ui().click("submitCreditFacility");
    ui().waitForView("ApprovalRequestPopup");
    ui().shoot("cashier-approval-request");
    ui().click("cancel");
}

TEST_P(CashierShots, CashDesk)
{
    enterDesk(cashDesk);
    ui().click("orderCard[0]/stop");
    ui().waitForView("StopOrderPopup");
    ui().shoot("cashier-stop");
    ui().click("cancel");

    openOrder("SO-00002");
    ui().shoot("mode-cashier");
    startPayment();
    pay(0, "50");
    ui().shoot("cashier-advance");
}

TEST_P(CashierShots, FullLists)
{
    // The approvals are set before the desk is entered, so that its lists already load with them.
    server.shop().sale(paidInvoice).approval = sandbox::approved;
    server.shop().sale("SINV-00003").approval = sandbox::rejected;
    enterDesk(cashDesk);
    ui().click(isLandscape() ? "returnsTab" : "seeAllOrders");
    ui().item(isLandscape() ? "invoiceCard" : "orderCard");
    ui().shoot(isLandscape() ? "cashier-paid" : "cashier-all-orders");
}

TEST_P(CashierShots, BothRolesAndNeither)
{
    enterDesk(dispensary);
    // Choosing the type brings its box into view.
    prepareOrder(creditCustomer, SalesTransactionType::Prepayment);
    ui().shoot("mode-cashier-and-sales");

    enterDesk(mainCounter);
    prepareOrder(creditCustomer);
    ui().shoot("mode-simple");
}
