/*
 * Works a till's controllers through one scripted step at a time, where a cashier would use the
 * screens. perform() sets the connection and the clock, makes sure that there is a sales screen
 * and then runs the one action of the step. Sales use the screen in m_sales, while returns,
 * deposits and closings leave it, work on a screen of another kind and open the sales again.
 * m_sales stays null as long as no shift could be opened. The screens work in tasks, so settle()
 * has to come between an action and a look at its result.
 */
#include "support/fault_till/cashier.h"

#include "components/sale/sales_transaction_controller.h"
#include "core/dates.h"
#include "sandbox/sample/pharmacy.h"
#include "screens/payment_entries/pos_payment_entry_controller.h"
#include "screens/returns/invoice/pos_return_invoice_controller.h"
#include "screens/shifts/closing_amount_controller.h"
#include "screens/shifts/pos_close_shift_controller.h"
#include "services/items/item_service.h"
#include "support/base/testing.h"
#include "support/fault_till/headless_till.h"

namespace {

constexpr auto settle = HeadlessTill::settle;

// As often as the faults of one step can make a submission fail.
constexpr int maxRetries = 4;

} // namespace

// A till that is started again passes the steps done before, so that its clock goes on from there.
// m_sales may still be null afterwards; perform() then tries again.
Cashier::Cashier(HeadlessTill &till, int stepsDone, Say say)
    : m_till(till), m_stepsDone(stepsDone), m_say(std::move(say))
{
    openSales();
}

void Cashier::perform(const Step &step)
{
    using enum Step::Action;

    // Before the connection comes back, so that the sales stored offline have yet to be sent.
    if (step.action == CloseShift)
        leaveSales();
    // Set only on a change, so that a step with the same connection does not announce it anew.
    if (step.isConnected != m_till.machine.connectivity.isReachable)
        m_till.machine.connectivity.setConnected(step.isConnected);
    settle();
    // The presses of a closing take time of their own, which this step takes back. A till whose clock ran ahead of
    // the shop's would make sales that the shop dates after a closing that came later.
    ManualClock &clock = m_till.machine.clock;
    // The count goes up even when the step is given up below, so that later steps keep their
    // times. A closing that took 2,200 ms in the step before makes this advance 2,200 ms shorter,
    // and a clock that is already past the start stays where it is.
    clock.advance(std::chrono::milliseconds(std::max<qint64>(0, clock.now().msecsTo(startOfStep(++m_stepsDone)))));
    settle();
    // A till that could not open its next shift tries again.
    if (!m_sales && step.action != CloseShift)
        openSales();
    // Without a shift the step is skipped. A closing goes on, because closeShift() copes with a
    // missing session itself.
    if (!m_sales && step.action != CloseShift)
        return;

    // ringUp() and resume() return false when there is nothing to check out, and the step then
    // ends without a sale.
    if ((step.action == Sell && ringUp(step)) || (step.action == Resume && resume(step)))
        checkOut(step);
    else if (step.action == Hold && ringUp(step))
        m_sales->holdCurrentTransaction();
    else if (step.action == Return && !step.isConnected)
        takeOfflineReturn(step);
    else if (step.action == Return && !step.returnedInvoice.empty())
        takeReturn(step);
    else if (step.action == TakeDeposit)
        takeDeposit(step);
    else if (step.action == Reload)
        m_sales->reloadMasterData(step.reloadsAll);
    else if (step.action == CloseShift)
        closeShift(step);
    settle();
}

void Cashier::openSales(TransactionType type)
{
    // Opens a shift only when no session is left from before. If that fails, m_sales stays as it
    // is, which after leaveSales() is null.
    if (!m_till.session && !m_till.openShift())
        return;
    FakePlatform &machine = m_till.machine;
    m_sales = makeController<SalesTransactionController>(
        SalesTransactionController::Dependencies{.session = m_till.session,
                                                 .rights = m_till.rights,
                                                 .printer = m_till.printer.service,
                                                 .devices = {machine.scanner, machine.desktop, machine.desktop},
                                                 .temporaryDirectory = machine.directories.temporary},
        type);
    m_sales->load();
    settle();
}

void Cashier::leaveSales()
{
    // m_sales is null before goBack() runs, while the exchanged pointer keeps the screen alive
    // until the call returns.
    if (m_sales)
        std::exchange(m_sales, nullptr)->goBack();
    settle();
}

bool Cashier::startSale(const Step &step)
{
    // A sale that the disk kept from loading says so, and tells the cashier to reload.
    if (!m_sales->status()->isLoaded()) {
        m_sales->reloadMasterData(false);
        settle();
        if (!m_sales->status()->isLoaded())
            return false;
    }
    // Either way should leave an empty cart in the mode that the step wants: a screen that is
    // online is toggled for a step that sells offline, and merely cleared for one that sells
    // online.
    if (m_sales->status()->isOnline() == step.sellsOnline)
        m_sales->clearCurrentTransactionAndReload();
    else
        m_sales->toggleOnlineMode();
    settle();
    // Lines left over from an earlier sale would be sold with this one, so the caller gives up on
    // a cart that is not empty.
    return m_sales->cart()->isEmpty();
}

// False means only that the sale could not start. An item that is wrong or refused throws instead,
// as the basket would no longer be the one of the step.
bool Cashier::ringUp(const Step &step)
{
    if (!startSale(step))
        return false;
    const auto add = [this](const std::string &code, MatchedFields fields) {
        auto item = resultOf(m_sales->context().itemService->findByScannedCode(QString::fromStdString(code))).value();
        // Look-ups that the till took for whole, after it was quit, killed or cut off from its power, would be wrong.
        if (item.item.id.toStdString() != code)
            throw std::runtime_error("A scan of " + code + " found " + item.item.id.toStdString());
        item.matchedFields = std::move(fields);
        const RecordedPrompts &user = m_till.user;
        // Marks where the messages about this item begin: with three toasts so far, mid(3) quotes
        // from the fourth on.
        const auto toasts = user.toasts.size();
        const auto errors = user.errors.size();
        if (!resultOf(m_sales->addItemToCart(item))) {
            const QStringList said = user.toasts.mid(toasts) + user.errors.mid(errors);
            throw std::runtime_error("The till does not sell " + code
                                     + (said.isEmpty() ? "" : ": " + said.join("; ").toStdString()));
        }
    };
    for (const std::string &code : step.basket)
        add(code, {});
    if (!step.batch.empty())
        add(sandbox::sample::amoxicillin, {.batchNumber = QString::fromStdString(step.batch)});
    if (!step.serial.empty())
        add(sandbox::sample::thermometer, {.serialNumber = QString::fromStdString(step.serial)});
    // The notes carry the ticket number through holding and resuming, where resume() reads it
    // back: ticket 17 is noted as "17".
    m_sales->details()->setNotes(QString::number(step.ticket));
    settle();
    return true;
}

bool Cashier::resume(const Step &step)
{
    if (!startSale(step))
        return false;
    resultOf(m_sales->held()->loadHeldTransactions());
    // Takes the first of the held sales, which must be loaded by then. Whether it came back shows
    // in the cart.
    m_sales->resumeHeldTransaction(0);
    settle();
    if (m_sales->cart()->isEmpty())
        return false;
    m_say(TillWord::resumed, m_sales->details()->notes().toInt());
    return true;
}

void Cashier::checkOut(const Step &step)
{
    SaleStatus &status = *m_sales->status();
    m_sales->validate();
    settle();
    m_sales->startCheckout();
    // A checkout that the screen refused leaves nothing to pay or submit.
    if (!status.hasCheckedOut())
        return;
    // Pays 1 with the method selected so far and the rest by card, so a total of 20 is split into
    // 1 and 19.
    if (step.splitsPayment) {
        m_sales->payments()->fields()->edit("1");
        emit m_sales->payments()->selector()->selected("Card");
        m_sales->payments()->assignRemainingToSelectedPaymentMethod();
    }

    // Connected before the first attempt, or a success during it would go unsaid.
    const auto watcher = watch(status, [&status] { return status.isSubmitted(); });
    // One attempt, or five with retries: the first and maxRetries more. A success does not end the
    // loop, so the buttons are pressed on a submitted sale too.
    for (int attempt = 0; attempt <= (step.retries ? maxRetries : 0); ++attempt) {
        // No settle() between these presses, so that the second one meets the work of the first
        // still under way. The clearing after them is likewise tried while the sale is loading.
        m_sales->completeCheckout();
        m_sales->createTransaction();
        if (status.isLoading())
            m_sales->clearCurrentTransactionAndReload();
        settle();
    }
}

// Without a connection there is no invoice to return against: the goods come back on the screen of returns, as the
// lines of a sale do.
void Cashier::takeOfflineReturn(const Step &step)
{
    leaveSales();
    // Only the type of the screen differs, so ringUp() and checkOut() serve for returns too.
    // perform() has made sure of a session, so this does not leave m_sales null.
    openSales(TransactionType::Returns);
    if (ringUp(step))
        checkOut(step);
    leaveSales();
    openSales();
}

void Cashier::takeReturn(const Step &step)
{
    using Stage = POSReturnInvoiceController::Stage;

    leaveSales();
    const auto screen = makeController<POSReturnInvoiceController>(
        ReturnInvoiceArguments{m_till.session, {.id = QString::fromStdString(step.returnedInvoice)}},
        POSReturnInvoiceController::Dependencies{m_till.rights, m_till.printer.service, m_till.machine.desktop,
                                                 m_till.machine.directories.temporary});
    screen->load();
    settle();
    screen->validate();
    settle();
    if (screen->canCreate()) {
        screen->refund()->selector()->select(0);
        // The total of a return can be negative, but the refund is entered without a sign: -12.5
        // becomes "12.50".
        screen->refund()->fields()->edit(QString::number(std::abs(screen->cart()->summary()->grandTotal()), 'f', 2));
    }

    const auto watcher = watch(*screen, [&screen] { return screen->stage() == Stage::Submitted; });
    for (int attempt = 0; attempt <= (step.retries ? maxRetries : 0); ++attempt) {
        // All three presses come before settle(), so the repeated ones fall into a submission that
        // may still be running.
        screen->submitTransaction();
        screen->createTransaction();
        screen->createTransaction();
        settle();
    }
    screen->goBack();
    openSales();
}

// Never entered again after an error: an entry has no id by which anyone could tell that it is the same.
void Cashier::takeDeposit(const Step &step)
{
    leaveSales();
    const auto screen = makeController<POSPaymentEntryController>(
        m_till.session, m_till.printer.service, m_till.machine.directories.temporary, [](Controller &, bool) {});
    screen->load();
    settle();
    if (screen->hasForm()) {
        PaymentEntryForm &form = *screen->form();
        form.customer()->setPerson(Person{.id = sandbox::sample::creditCustomer});
        // Emitted by hand, as no widget does it here. What it starts has to end before the rest of
        // the form is filled in.
        emit form.customer()->chosen();
        settle();
        form.setDepositMode(true);
        // The ticket number serves as the amount, so ticket 17 pays in 17.
        form.amount()->edit(QString::number(step.ticket));
    }

    const auto watcher = watch(*screen, [&screen] { return screen->isSubmitted(); });
    screen->submitPaymentEntry();
    screen->submitPaymentEntry();
    settle();
    screen->goBack();
    openSales();
}

void Cashier::closeShift(const Step &step)
{
    leaveSales();
    // A till that died after closing has only to open the next shift.
    if (!m_till.session)
        return openSales();
    const auto screen =
        makeController<POSCloseShiftController>(m_till.registry.manager(), m_till.printer.service,
                                                m_till.machine.desktop, m_till.machine.directories.temporary);
    screen->load();
    settle();
    for (int row = 0; row < screen->methods()->rowCount(); ++row) {
        screen->countMethod(row);
        // Waits for the page as well as for the tasks, because a task that waits for the page to
        // close would keep settle() from returning.
        waitUntil([this] { return runningTaskCount() == 0 || m_till.navigator.top<ClosingAmountController>(); },
                  "the count");
        const auto page = m_till.navigator.top<ClosingAmountController>();
        if (!page)
            continue;
        // Only cash can differ from what the till expects; the other methods are entered as
        // expected.
        page->count()->edit(page->isCash() ? QString::number(step.countedCash, 'f', 2) : page->expectedInvoices());
        page->goBack();
        settle();
    }

    bool isClosed = false;
    QObject::connect(screen.get(), &Controller::closed, [&isClosed](bool accepted) { isClosed = accepted; });
    // At most five presses, and none once the closing is accepted or the screen has no shift.
    for (int attempt = 0; attempt <= maxRetries && !isClosed && screen->hasShift(); ++attempt)
        m_till.press(*screen->closeButton());
    screen->goBack();
    settle();
    // Without a session, openSales() opens the next shift. After a failed closing the session
    // stays, and the sales go on in the old shift.
    if (isClosed)
        m_till.session.reset();
    openSales();
}

// The returned object is the context of the connection, so destroying it ends the watch. Success
// is said once, however often the screen changes afterwards, and from within the signal, before
// the till does anything further. The session must exist then, as its shift goes into the message.
std::unique_ptr<QObject> Cashier::watch(Controller &screen, std::function<bool()> hasSucceeded)
{
    auto watcher = std::make_unique<QObject>();
    QObject::connect(&screen, &Controller::changed, watcher.get(), [this, hasSucceeded, isSaid = false] mutable {
        if (hasSucceeded() && !std::exchange(isSaid, true))
            m_say(TillWord::succeeded,
                  {{"shift", m_till.session->openShift().id.toStdString()},
                   {"at", DateTimeHelper::toUtcTimeStamp(m_till.machine.clock.now()).toStdString()}});
    });
    return watcher;
}
