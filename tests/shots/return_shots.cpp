#include "sandbox/sample/pharmacy.h"
#include "support/app/pos_journey.h"

namespace {

struct ReturnShots : InVariants<PosJourney>
{
    void openTheReturn()
    {
        enter(Routes::invoiceSearch);
        ui().click("filter");
        ui().fill("invoice_number", sandbox::sample::paidInvoice);
        ui().click("done");
        ui().waitFor([this] { return ui().count("invoiceCard") == 1; }, "the one invoice");
        ui().click("invoiceCard/return");
        ui().item("cartLine");
    }
};

} // namespace

IN_EVERY_VARIANT(ReturnShots);

TEST_P(ReturnShots, Refund)
{
    server.shop().set("require_return_reason", true);
    openTheReturn();
    ui().shoot("return");

    ui().click("cartLine");
    ui().item("lineQuantity");
    ui().shoot("return-line");
    ui().fill("lineQuantity", "2");
    ui().click("saveLine");

    ui().fill("returnReason", "Damaged");
    ui().click("validate");
    ui().click("paymentMethod[0]");
    ui().shoot("return-refund");

    ui().click("create");
    ui().waitForText(valueOf("reprint"));
    ui().shoot("return-printed");
}

TEST_P(ReturnShots, SalesDesk)
{
    till = {.user = "sales", .profile = sandbox::sample::salesDesk};
    openTheReturn();
    ui().shoot("return-sales-desk");
}
