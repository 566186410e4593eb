/*
 * Pictures a payment entry from the empty form to the printed receipt, with a failed load on the
 * way, and then the dialog that lists all the invoices of a customer. The second test adds
 * invoices to the shop before the screen is entered, so that they are there when the customer is
 * chosen.
 */
#include "sandbox/shop/shop.h"
#include "support/app/pos_journey.h"

using PaymentEntryShots = InVariants<PosJourney>;
IN_EVERY_VARIANT(PaymentEntryShots);

TEST_P(PaymentEntryShots, FromEmptyToPrinted)
{
    enter(Routes::paymentEntry);
    ui().item("personBox");
    ui().shoot("payment-entry-empty");

    ui().click("personBox");
    ui().item("selectorRow[3]");
    // Set only once the selector has its rows, so that the refusal meets the request made by the
    // choice. Nothing lifts it before the retry, which succeeds all the same.
    server.refuse("listing", "Busy", "The server is busy");
    ui().click("selectorRow[3]");
    ui().item("retry");
    ui().shoot("payment-entry-failed");

    ui().click("retry");
    ui().fill("amount", "2500");
    ui().click("selectAll");
    ui().shoot("payment-entry-invoices");

    ui().click("paymentMethod[2]");
    ui().fill("referenceNo", "TR-20418");
    ui().click("deposit");
    ui().click("project");
    ui().click("selectorRow[0]");
    ui().shoot("payment-entry-deposit");

    ui().click("submit");
    ui().waitForText(valueOf("reprint"));
    ui().shoot("payment-entry-printed");
}

TEST_P(PaymentEntryShots, AllInvoices)
{
    // More invoices than the short table holds, so that it offers the whole list.
    const sandbox::Sale unpaid = server.shop().sale("SINV-00003");
    int weeksLater = 0;
    for (const double outstanding : {412.75, 96.40, 1580.00, 233.10}) {
        sandbox::Sale invoice = unpaid;
        invoice.id = server.shop().nextId("SINV");
        invoice.outstanding = outstanding;
        // Counts up before multiplying, so the four copies fall due 7, 14, 21 and 28 days after
        // the original.
        invoice.dueDate = unpaid.dueDate.addDays(7 * ++weeksLater);
        server.shop().sales.push_back(std::move(invoice));
    }
    enter(Routes::paymentEntry);
    ui().click("personBox");
    ui().click("selectorRow[3]");
    ui().click("seeAll");
    ui().waitForView("AllInvoicesDialog");
    ui().shoot("payment-entry-all-invoices");
}
