/*
 * Drives cashier-desk tests through the real window: enterDesk gives the device a profile and
 * opens the sales screen, prepareOrder leaves a validated sale there, and findOrder and openOrder
 * work on the list of orders. The steps wait on the view or the sale before they return, so the
 * next can follow at once.
 */
#include "support/app/cashier_journey.h"

#include "components/sale/sales_transaction_controller.h"
#include "services/sale/sales_transaction_view_model.h"

#include <QDir>

void CashierJourney::enterDesk(const QString &profile)
{
    if (!shift.id.isEmpty()) {
        quit();
        // The client must have quit before its files go. A failed removal ends only this method,
        // not the test that called it.
        QDir data(machine.directories.applicationSupport);
        for (const QString &file : data.entryList({"POS-*"}))
            ASSERT_TRUE(data.remove(file));
    }
    till.profile = profile;
    launchAtTill();
    enterSales();
}

QString CashierJourney::prepareOrder(const QString &customerId, SalesTransactionType type)
{
    resultOf(sale().updateCustomer(resultOf(sale().context().customerService.getCustomerById(customerId)).value()));
    for (int count = 0; count < 3; ++count)
        scan(sandbox::sample::paracetamol);
    if (type != SalesTransactionType::Cash) {
        ui().click("saleType");
        ui().waitFor([this] { return ui().focusedName() == "saleTypeRow"; }, "the menu of the types");
        // A type's value is its number of steps down the menu: value 2 presses Down twice. So the
        // rows must keep the enum's order, with the focus starting on the row of value 0.
        for (int row = 0; row < std::to_underlying(type); ++row)
            ui().press(Qt::Key_Down);
        ui().press(Qt::Key_Space);
    }
    validate();
    return sale().context().sale()->invoiceId->value();
}

void CashierJourney::answerPrinting(bool prints)
{
    ui().waitForView("PrintingOptionsWidget");
    ui().click(prints ? "ok" : "cancel");
    waitUntilIdle();
}

void CashierJourney::findOrder(const QString &id)
{
    ui().fill("documentSearch", id);
    ui().press(Qt::Key_Return);
    ui().waitFor([this] { return ui().count("orderCard") == 1; }, "the card of " + id);
}

void CashierJourney::openOrder(const QString &id)
{
    findOrder(id);
    ui().click("orderCard");
    ui().waitFor([&] { return sale().context().cashier().orderId == id; }, id + " in the sale");
    waitUntilIdle();
}
