/*
 * Pictures returns made from a paid invoice, at the till and at the sales desk, and a return of
 * items without an invoice. ReturnShots splits the way to the return into two steps, so that
 * Refund can take pictures in between while SalesDesk runs straight through openTheReturn.
 */
#include "support/app/sales_journey.h"

namespace {

struct ReturnShots : InVariants<PosJourney>
{
    void openTheReturn()
    {
        enter(Routes::invoiceSearch);
        filterToThePaidInvoice();
        returnTheOnlyInvoice();
    }

    // From the list of invoices, to its filters filled in.
    void filterToThePaidInvoice()
    {
        ui().click("filter");
        ui().fill("invoice_number", sandbox::sample::paidInvoice);
    }

    // Expects the filter to be open and filled in, as filterToThePaidInvoice leaves it.
    void returnTheOnlyInvoice()
    {
        ui().click("done");
        // Until the filter has taken effect the list may hold other invoices, and the click below
        // could return the wrong one.
        ui().waitFor([this] { return ui().count("invoiceCard") == 1; }, "the one invoice");
        ui().click("invoiceCard/return");
        ui().item("cartLine");
    }
};

} // namespace

IN_EVERY_VARIANT(ReturnShots);

TEST_P(ReturnShots, Refund)
{
    // Set before the app is entered, so that the return screen asks for the reason filled in
    // below.
    server.shop().set("require_return_reason", true);
    enter(Routes::invoiceSearch);
    ui().item("invoiceCard");
    ui().shoot("return-search");
    filterToThePaidInvoice();
    ui().shoot("return-filters");
    returnTheOnlyInvoice();
    ui().shoot("return");

    ui().click("cartLine");
    ui().item("lineQuantity");
    ui().shoot("return-line");
    ui().fill("lineQuantity", "2");
    ui().click("saveLine");

    ui().fill("returnReason", inLanguage("Damaged", "العبوة تالفة"));
    ui().click("validate");
    ui().click("paymentMethod[0]");
    ui().shoot("return-refund");

    ui().click("create");
    ui().waitForText(valueOf("reprint"));
    ui().shoot("return-printed");
}

TEST_P(ReturnShots, SalesDesk)
{
    // The user and the profile have to be chosen before openTheReturn, whose first step enters the
    // app with them.
    till = {.user = "sales", .profile = sandbox::sample::salesDesk};
    openTheReturn();
    ui().shoot("return-sales-desk");
}

using ItemReturnShots = InVariants<SalesJourney>;
IN_EVERY_VARIANT(ItemReturnShots);

TEST_P(ItemReturnShots, WithoutAnInvoice)
{
    enterSales(Routes::returns);
    scan(sandbox::sample::paracetamol);
    scan(sandbox::sample::ibuprofen);
    validate();
    startPayment();
    pay();
    ui().shoot("return-items");
}
