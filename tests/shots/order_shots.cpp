/*
 * Pictures the lists that a cashier picks from: the invoice search with its sorting and filter,
 * the approvals and the prepaid orders. The last two are opened through a RecordedCashier, which
 * keeps the calls it gets, so the test can tell that a clicked order arrived.
 */
#include "support/app/pos_journey.h"
#include "support/orders/recorded_cashier.h"

struct OrderShots : InVariants<PosJourney>
{
    // Waits for the first card before the picture, which could otherwise show a list that is still
    // loading.
    void showListed(const QString &card, const QString &picture)
    {
        ui().item(card);
        ui().shoot(picture);
    }
};
IN_EVERY_VARIANT(OrderShots);

TEST_P(OrderShots, InvoiceSearchAndDialogs)
{
    enter(Routes::invoiceSearch);
    showListed("invoiceCard", "invoice-search");
    ui().click("sort");
    ui().clickText(valueOf("creation_asc"));
    ui().click("filter");
    ui().fill("invoice_number", "SINV");
    ui().fill("customer_mobile", "5");
    ui().shoot("invoice-search-filter");
    ui().click("done");
    showListed("invoiceCard", "invoice-search-filtered");

    const auto cashier = makeController<RecordedCashier>(session());
    cashier->lists.showApprovals({SalesOperationMode::CashierAndSales, true, true});
    showListed("orderCard", "approvals-orders");
    ui().click("approvalTab[2]");
    ui().item("heldInvoiceCard");
    ui().click("statusFilter");
    ui().shoot("approvals-invoices");
    ui().click("close");

    cashier->lists.showPrepayments();
    showListed("orderCard", "prepaid-orders");
    ui().click("orderCard");
    // The click only starts the loading, so the test has to wait for the recorded call before it
    // ends.
    ui().waitFor([&] { return !cashier->calls.isEmpty(); }, "the order to be loaded");
}
