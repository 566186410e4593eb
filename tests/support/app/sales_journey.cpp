/*
 * Plays a cashier's steps on a sale by clicking, typing and scanning, mostly waiting until the
 * sale's state shows the result. The steps reach the sale through the virtual sale(), so a
 * subclass can point them at another screen. sell chains them from the first scan to the receipt;
 * pay and pressCreate return without waiting, which leaves a test free to look at what comes in
 * between.
 */
#include "support/app/sales_journey.h"

#include "app/composition.h"
#include "screens/sales/sales_screen_controller.h"
#include "services/sale/sales_transaction_view_model.h"

#include <QPointer>
#include <QQuickWindow>

void SalesJourney::enterSales(const QString &route)
{
    enter(route);
    ui().waitUntilBuilt();
    waitUntilIdle();
}

SalesTransactionController &SalesJourney::sale()
{
    return *ui().controller<SalesScreenController>().sale();
}

void SalesJourney::waitUntilIdle()
{
    const SaleStatus *status = sale().status();
    ui().waitFor([status] { return status->isLoaded() && !status->isLoading() && !status->isBusy(); }, "an idle sale");
}

void SalesJourney::scan(const QString &code)
{
    const POSCart &cart = sale().context().sale()->cart;
    // The total quantity is compared, not the number of lines, so a second scan that only raises a
    // line from 1 to 2 also counts as taken.
    const double before = cart.cartLinesTotalQty();
    ui().waitFor([this] { return machine.scanner.hasListener(); }, "a listener for the scanner");
    machine.scanner.scan(code);
    ui().waitFor([&] { return cart.cartLinesTotalQty() > before; }, code + " in the cart");
}

void SalesJourney::editLine(int row)
{
    ui().click(QString("cartLine[%1]/unitPrice").arg(row));
}

void SalesJourney::saveLine()
{
    ui().click("saveLine");
    ui().waitFor([this] { return !ui().has("lineEditor"); }, "the editor to close");
}

void SalesJourney::findItem(const QString &text, const QString &firstItemCode)
{
    ui().fill("itemSearch", text);
    // Jumps half a second at once, so that alarms due within it run now and not as the clock's
    // ticks reach them.
    machine.clock.advance(500ms);
    ui().waitFor([&] { return ui().property("itemCard[0]", "itemId") == firstItemCode; }, firstItemCode + " on top");
}

void SalesJourney::validate()
{
    const SaleStatus *status = sale().status();
    waitUntilIdle();
    ui().click("validate");
    ui().waitFor([status] { return status->isValidated() && !status->isBusy(); }, "the validation");
}

void SalesJourney::startPayment()
{
    if (hasLandscapeWindow())
        ui().click("checkout");
}

void SalesJourney::pay(int method, const QString &amount)
{
    ui().click(QString("paymentMethod[%1]").arg(method));
    // An empty amount leaves the field as the screen has it.
    if (!amount.isEmpty())
        ui().fill("amountPaid", amount);
}

void SalesJourney::pressCreate()
{
    ui().click("create");
}

void SalesJourney::submit()
{
    const SaleStatus *status = sale().status();
    pressCreate();
    ui().waitFor([status] { return status->printCount() > 0 && !status->isLoading(); }, "the receipt");
}

void SalesJourney::sell(const QStringList &codes)
{
    for (const QString &code : codes)
        scan(code);
    // Offline, the sale goes to payment without a validation.
    if (sale().status()->isOnline())
        validate();
    startPayment();
    pay();
    submit();
}

void SalesJourney::newSale()
{
    startNextSale(false);
}

void SalesJourney::clearSale()
{
    startNextSale(true);
}

void SalesJourney::startNextSale(bool confirming)
{
    // Taken before the click, since the wait ends when the context holds a different sale.
    const auto old = sale().context().sale();
    ui().click("newSale");
    if (confirming)
        ui().click("ok");
    ui().waitFor([&] { return sale().context().sale() != old; }, "a new sale");
    waitUntilIdle();
}

void SalesJourney::toggleOnline()
{
    const SaleStatus *status = sale().status();
    const bool wasOnline = status->isOnline();
    // In portrait the switch is reached through the drawer, which has to be opened first.
    if (!hasLandscapeWindow())
        ui().click("drawer");
    ui().click("toggleOnline");
    ui().waitFor([=] { return status->isOnline() != wasOnline; }, "the other mode");
    waitUntilIdle();
}

void SalesJourney::unplug()
{
    server.stop();
    machine.connectivity.setConnected(false);
}

void SalesJourney::plugIn()
{
    server.start();
    machine.connectivity.setConnected(true);
}

void SalesJourney::clickAction(const QString &name)
{
    if (hasLandscapeWindow())
        return ui().click(name);
    ui().click("fab");
    ui().waitFor([&] { return ui().property(name, "interactive").toBool(); }, "the unfolded actions");
    // Taken while the action is shown. The pointer turns null if the item is destroyed, so the
    // wait below ends whether folding hides the item or deletes it.
    const QPointer<QQuickItem> action = ui().item(name);
    ui().click(name);
    // The actions fold away in real time, not on the machine's clock. Until they have gone, the floating button takes
    // no click and they cover the buttons below them, which the next step may be about to click.
    ui().waitFor([&] { return !action || !action->isVisible(); }, "the folded actions");
}

bool SalesJourney::hasLandscapeWindow()
{
    const QQuickWindow &window = app().window.window();
    // A square window counts as portrait.
    return window.width() > window.height();
}
