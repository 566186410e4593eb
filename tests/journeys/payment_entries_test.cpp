/*
 * Takes customer payments on the payment entry screen and checks what reaches the server. A
 * customer is chosen first, which lists the open invoices; an amount is then spread over the
 * ticked ones or taken as a deposit. The layout is turned midway to show that the entry survives
 * it.
 */
#include "sandbox/sample/pharmacy.h"
#include "support/app/pos_journey.h"

namespace {

struct PaymentEntryJourney : InVariants<PosJourney>
{
    // Waits for the second invoice, so that both rows can be ticked afterwards.
    void chooseCompany()
    {
        ui().click("personBox");
        ui().click("selectorRow[3]");
        ui().item("invoiceRow[1]");
    }
};

} // namespace

IN_BOTH_LAYOUTS(PaymentEntryJourney);

TEST_P(PaymentEntryJourney, ReceivesMoneyAgainstInvoicesAndStartsAnew)
{
    enter(Routes::paymentEntry);
    chooseCompany();
    EXPECT_EQ(server.lastRequest("listing").parameter("customer_id"), sandbox::sample::companyCustomer);

    ui().click("invoicePdf[0]");
    ui().waitForView("LinkDetailsScreen");
    EXPECT_EQ(ui().text("pageTitle"), "SINV-00003");
    waitUntil([&] { return !server.requests("download_document").empty(); });
    ui().click("back");

    ui().fill("amount", "100");
    // The second row is ticked first, and its invoice, SINV-00004, therefore heads the list sent
    // to the server.
    ui().click("invoiceRow[1]");
    ui().click("invoiceRow[0]");
    ui().turn(isLandscape() ? Layout::Portrait : Layout::Landscape);
    EXPECT_EQ(ui().text("amount"), "100");
    EXPECT_EQ(ui().text("allocated"), "100.00");
    ui().turn(layout);

    ui().click("submit");
    ui().waitForText(valueOf("reprint"));
    EXPECT_FALSE(ui().item("amount")->isEnabled());
    EXPECT_EQ(server.lastRequest("create_payment_entry").json()["sales_invoices"][0]["id"], "SINV-00004");
    ui().click("print");
    // The counter reaches 2 because the submission has already printed once.
    ui().waitFor([&] { return ui().property("print", "counter") == 2; }, "the second print");
    EXPECT_EQ(machine.printing.documents.size(), 2);

    ui().click("new");
    EXPECT_EQ(ui().text("amount"), "");
    EXPECT_FALSE(ui().item("submit")->isEnabled());
}

TEST_P(PaymentEntryJourney, InvoicesThatTheLayoutHasNoRoomForAreTickedInTheFullList)
{
    // Four copies join the two invoices already due, so the sixth row exists only in the full
    // list.
    for (int count = 0; count < 4; ++count) {
        sandbox::Sale invoice = server.shop().sale("SINV-00003");
        invoice.id = server.shop().nextId("DUE");
        server.shop().sales.push_back(invoice);
    }
    enter(Routes::paymentEntry);
    chooseCompany();
    EXPECT_EQ(ui().property("invoices", "count"), isLandscape() ? 4 : 5);
    ui().turn(isLandscape() ? Layout::Portrait : Layout::Landscape);
    // The variable still names the starting layout, so the expected counts are swapped while the
    // screen is turned.
    EXPECT_EQ(ui().property("invoices", "count"), layout == Layout::Landscape ? 5 : 4);
    ui().turn(layout);

    ui().fill("amount", "1");
    ui().click("seeAll");
    ui().waitForView("AllInvoicesDialog");
    ui().click("invoiceRow[5]");
    ui().press(Qt::Key_Escape);
    ui().waitForView("POSPaymentEntryScreen");
    EXPECT_EQ(ui().text("allocated"), "1.00");
}

TEST_P(PaymentEntryJourney, TakesADepositAndLeavesByTheDrawer)
{
    enter(Routes::paymentEntry);
    chooseCompany();
    ui().fill("amount", "25");
    ui().click("selectAll");
    ui().click("deposit");
    EXPECT_EQ(ui().text("allocated"), isLandscape() ? "25.00" : "0.00");
    ui().click("project");
    ui().click("selectorRow[0]");
    ui().click("submit");
    ui().waitForText(valueOf("reprint"));
    EXPECT_EQ(server.lastRequest("create_payment_entry").json()["project"], "PROJ-001");
    // Whatever the screen showed as allocated, a deposit is booked without invoices.
    EXPECT_TRUE(server.shop().paymentEntries.back().allocations.empty());

    ui().click("drawer");
    ui().waitForView("PosDrawer");
    EXPECT_EQ(ui().has("viewDatabase"), !isLandscape());
    ui().click("home");
    ui().waitForView("HomeScreen");
}
