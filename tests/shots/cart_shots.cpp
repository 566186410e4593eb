/*
 * Takes the cart through a sale and pictures it on the way: one line in the editor, then several
 * lines, a discount and the choice of a sales person. The test runs once per variant, with some
 * pictures only in landscape.
 */
#include "support/app/sales_journey.h"

using namespace sandbox::sample;

using CartShots = InVariants<SalesJourney>;
IN_EVERY_VARIANT(CartShots);

TEST_P(CartShots, FromTheEditorToTheTotals)
{
    // Its lines have picking locations, so the table has every column.
    till.profile = dispensary;
    // Gives the item the Box unit that is chosen below.
    server.shop().items.change(amoxicillin).packs = {{"Box", 12}};
    enterSales();
    scan(amoxicillin);
    ui().shoot("cart-editor-open");
    ui().click("batch");
    ui().shoot("cart-editor-batch");
    ui().clickText("AMX-B");
    ui().item("lineWarning");
    ui().shoot("cart-expiry-warning");
    ui().click("ok");
    ui().click("unit");
    ui().clickText("Box");
    ui().fill("discountPercent", "10");
    // The box costs 432.00, and 10 percent off leaves 388.80.
    ui().waitFor([this] { return ui().text("netRate") == "388.80"; }, "the price of the box");
    machine.clock.advance(5s);
    ui().shoot("cart-editor");
    if (isLandscape()) {
        ui().click("lineUnits");
        ui().fill("unitCount[1]", "1.5");
        ui().shoot("cart-units");
        ui().click("closeDialog");
    }
    saveLine();

    for (const char *code : {sunscreen, paracetamol, ibuprofen, metformin, faceMask})
        scan(code);
    ui().click("addDiscount");
    ui().fill("discountPercent", "5");
    machine.clock.advance(5s);
    ui().shoot("cart-discount");
    ui().click("saveDiscount");
    ui().click("grandTotal");
    ui().shoot("cart");
    if (isLandscape()) {
        // The lowest window the till opens in, whose rows are the lowest.
        ui().resize({1024, 560});
        ui().shoot("cart-low-window");
        // The low window is for one picture only, so the size goes up again before the next.
        ui().resize({1366, 768});
    }
    ui().click("salesPerson");
    ui().waitForText(inLanguage("Huda Mansour", "هدى منصور"));
    ui().shoot("cart-sales-person");
}
