/*
 * Fills a cart and opens the stock dialogs over it one after another: warehouses, picking,
 * locations, pick slip and loss of sales. They are opened by direct calls instead of clicks, and
 * work on the cart of the current transaction.
 */
#include "components/stock/loss_of_sales/loss_of_sale_cubit.h"
#include "components/stock/stock_dialogs.h"
#include "services/session/pos_session.h"
#include "support/app/sales_journey.h"

using namespace sandbox::sample;

using StockShots = InVariants<SalesJourney>;
IN_EVERY_VARIANT(StockShots);

TEST_P(StockShots, Dialogs)
{
    enterSales();
    // A reference, so the dialogs below see the lines that the scans add.
    POSCart &cart = session()->currentTransaction()->cart;
    for (const char *itemCode : {paracetamol, ibuprofen, vitaminC, sunscreen})
        scan(itemCode);
    // Closes each dialog after its picture, so that the next one does not open on top of it.
    const auto shootAndClose = [&](const QString &screen) {
        ui().shoot(screen);
        ui().press(Qt::Key_Escape);
    };

    // Gives the second warehouse a negative quantity, to be pictured as well. It has to be set
    // before the dialog asks for the stock.
    server.editData("get_item_stock", [](auto &data) { data["items"][0]["warehouse_stock"][1]["qty"] = -2.0; });
    showItemStockAvailability(session(), paracetamol);
    ui().item("warehouse");
    shootAndClose("stock-warehouses");

    showPickingList(session(), cart.lines().front(), &cart);
    ui().click("location[0]");
    shootAndClose("stock-picking");

    showPickingLocationSearch(session(), cart.lines().back(), cart);
    ui().click("location[1]");
    shootAndClose("stock-locations");

    showPickSlipPreview(session()->navigator(), cart, {.onPrintPickSlip = [] {}, .isPrintPickSlipEnabled = true});
    shootAndClose("stock-pick-slip");

    showLossOfSalesConversion(session(), cart);
    ui().item("lossLine");
    ui().shoot("stock-loss");
    ui().fill("lossItemSearch", "MED");
    // The suggestions come later than the typing, so the picture waits until the wanted item is
    // among them.
    ui().waitFor([&] { return ui().controller<LossOfSaleCubit>().itemSearch()->ids().contains(paracetamol); },
                 "suggestions");
    ui().shoot("stock-loss-search");

    // More lines than the description shows.
    ui().click("description");
    for (int line = 1; line <= 12; ++line) {
        ui().type(inLanguage("A line of the description", "سطر من الوصف"));
        // Twelve lines need eleven breaks; one after the last would add an empty line.
        if (line < 12)
            ui().press(Qt::Key_Return);
    }
    ui().shoot("stock-loss-description");
}
