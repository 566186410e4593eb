/*
 * Joins the sale to its surroundings: keyboard shortcuts, bus events, the drawer, held sales and
 * other pages. Some shortcuts call m_sale directly, while others fire an event on the session's
 * bus, and listenToEvents turns several of those back into calls on the sale. What is offered
 * depends on the sale's rules, and the ways out ask canLeave first. The titles and the unsynced
 * text are computed on demand and refreshed by the changed signal relayed from the sale's status.
 */
#include "screens/sales/sales_screen_controller.h"

#include "components/drawer/pos_drawer_controller.h"
#include "components/stock/stock_dialogs.h"
#include "core/routes.h"
#include "domain/events/bus_events.h"
#include "kit/keyboard/shortcut_dialog.h"
#include "screens/sales/held/held_transactions_dialog.h"
#include "services/session/open_close_shift.h"
#include "services/session/pos_session.h"

SalesScreenController::SalesScreenController(const SalesTransactionController::Dependencies &dependencies,
                                             FeatureGate &gate, FileDialogs &dialogs, TransactionType transactionType)
    : m_session(dependencies.session),
      m_gate(gate),
      m_sale(dependencies, transactionType, this),
      m_cashier(this, m_sale),
      m_quotations(this, m_sale, {m_session, dialogs, dependencies.temporaryDirectory})
{
    // landscapeTitle, portraitTitle and unsyncedText announce themselves through this controller's
    // changed, so the status's own signal has to be passed on.
    connect(m_sale.status(), &Controller::changed, this, &Controller::changed);
    // Lets a loaded quotation set the sale type shown by the cashier part.
    connect(&m_quotations, &SaleQuotations::quotationLoaded, m_cashier.saleType(),
            &SaleTypeSelector::updateSalesTransactionType);
    initializeShortcuts();
    listenToEvents();
}

void SalesScreenController::load()
{
    m_sale.load();
}

void SalesScreenController::goBack()
{
    if (m_sale.rules()->canLeave())
        close();
}

QString SalesScreenController::landscapeTitle()
{
    // Three outcomes: a cashier who sells gets the cashier title, another seller the sales title,
    // and returns have their own title for cashiers too.
    return m_sale.rules()->isSales() && m_sale.rules()->isCashier() ? valueOf("cashier") : portraitTitle();
}

QString SalesScreenController::portraitTitle()
{
    return m_sale.rules()->isSales() ? valueOf("sales") : valueOf("return_item");
}

QString SalesScreenController::unsyncedText()
{
    const int count = m_sale.status()->unsyncedCount();
    // With 3 waiting, the label is followed by ": 3".
    return count > 0 ? valueOf("unsynced") + ": " + QString::number(count) : QString();
}

void SalesScreenController::openLandscapeDrawer()
{
    openDrawer(false);
}

void SalesScreenController::openPortraitDrawer()
{
    openDrawer(true);
}

void SalesScreenController::showHeldTransactions()
{
    if (m_sale.rules()->canShowHeld())
        start(resumeChosenTransaction());
}

void SalesScreenController::showShortcutHelp()
{
    showShortcutDialog(m_session->navigator());
}

void SalesScreenController::viewDatabase()
{
    if (m_sale.rules()->canLeave())
        start(m_session->navigator().pushNamed(Routes::databaseViewer, m_session));
}

void SalesScreenController::closeShift()
{
    if (m_sale.rules()->canLeave())
        start(openCloseShift(&m_session->navigator(), this));
}

void SalesScreenController::initializeShortcuts()
{
    // The event is captured by value, because the shortcut runs long after this method has
    // returned.
    const auto fire = [this](auto event) { return [this, event] { m_session->events().fire(event); }; };
    // Binds the action to m_sale, so it suits only methods that can be called without arguments.
    const auto act = [this](auto action) { return std::bind_front(action, &m_sale); };
    using Sale = SalesTransactionController;

    // These go over the bus, so whatever else fires the same event gets the same handling. The
    // discount event has no listener in this class.
    m_shortcuts.add({.key = Qt::Key_S, .alt = true}, fire(POSSelectCustomerEvent{}));
    m_shortcuts.add({.key = Qt::Key_I, .alt = true}, fire(POSDetailsCustomerEvent{}));
    m_shortcuts.add({.key = Qt::Key_N, .control = true}, fire(POSCreateNewCustomerEvent{}));
    // A second key for the same event as Ctrl+N.
    m_shortcuts.add({.key = Qt::Key_M, .alt = true}, fire(POSCreateNewCustomerEvent{}));
    m_shortcuts.add({.key = Qt::Key_D, .alt = true}, fire(DiscountRequestedEvent{}));
    m_shortcuts.add({.key = Qt::Key_L, .shift = true, .alt = true}, fire(LogHistoryRequestedEvent{}));

    m_shortcuts.add({.key = Qt::Key_N, .alt = true}, act(&Sale::clearCurrentTransactionAndReload));
    m_shortcuts.add({.key = Qt::Key_V, .alt = true}, act(&Sale::validate));
    m_shortcuts.add({.key = Qt::Key_C, .shift = true, .alt = true}, act(&Sale::completeCheckout));
    m_shortcuts.add({.key = Qt::Key_P, .alt = true}, act(&Sale::printReceipt));
    m_shortcuts.add({.key = Qt::Key_S, .control = true}, act(&Sale::holdCurrentTransaction));
    m_shortcuts.add({.key = Qt::Key_Escape, .control = true}, act(&Sale::cancelCurrentOperation));
    // One key for both ends of the checkout: the first press starts it, and once the sale has
    // checked out the key completes it. Alt+Shift+C above goes straight to completing.
    m_shortcuts.add({.key = Qt::Key_C, .alt = true},
                    [this] { m_sale.status()->hasCheckedOut() ? m_sale.completeCheckout() : m_sale.startCheckout(); });
    // A lambda and not act, since reloadMasterData can also take a flag, and a bound method
    // pointer could not leave that out.
    m_shortcuts.add({.key = Qt::Key_R, .control = true}, [this] { m_sale.reloadMasterData(); });

    m_shortcuts.add({.key = Qt::Key_H, .control = true}, [this] { showHeldTransactions(); });
    m_shortcuts.add({.key = Qt::Key_Slash, .alt = true}, [this] { showShortcutHelp(); });
    m_shortcuts.add({.key = Qt::Key_Backspace, .alt = true}, [this] { goBack(); });
}

void SalesScreenController::listenToEvents()
{
    EventBus &events = m_session->events();
    events.on<POSSelectCustomerEvent>(this, [this](const auto &) { m_sale.customer()->select(); });
    events.on<POSDetailsCustomerEvent>(this, [this](const auto &) { m_sale.customer()->showDetails(); });
    // Ignored for a cashier, whichever key or component fired the event.
    events.on<POSCreateNewCustomerEvent>(this, [this](const auto &) {
        if (!m_sale.rules()->isCashier())
            m_sale.customer()->add();
    });
    events.on<LogHistoryRequestedEvent>(
        this, [this](const auto &) { start(m_session->navigator().pushNamed(Routes::logHistory)); });
}

void SalesScreenController::openDrawer(bool hasAppBarActions)
{
    const SaleRules &rules = *m_sale.rules();
    if (!rules.canLeave())
        return;

    // The portrait drawer adds the database viewer and closing the shift; the landscape one leaves
    // both out.
    PosDrawerOptions options{.currentFeature = rules.isSales() ? AppFeatures::sales : AppFeatures::returns,
                             .viewDatabase = hasAppBarActions,
                             .closeShift = hasAppBarActions};
    // Left unset for the landscape drawer. The callbacks use this controller, so they must not be
    // called after it is gone.
    if (hasAppBarActions) {
        options.reloadMasterData = [this](bool forceFullReload) { m_sale.reloadMasterData(forceFullReload); };
        options.toggleOnline = [this] { m_sale.toggleOnlineMode(); };
    }
    // Depends on the role and not on the layout, so it is outside the block above.
    if (!rules.isCashier())
        options.addLossOfSales = [this] { start(showLossOfSales(m_session)); };
    showPosDrawer(*this, m_session, m_gate, std::move(options));
}

Task<> SalesScreenController::resumeChosenTransaction()
{
    // Tests whether there is a row, not its value: row 0 is a valid choice, and a dismissed dialog
    // resumes nothing.
    if (const auto row = co_await showHeldTransactionsSearchDialog(&m_session->navigator(), m_sale.held()))
        m_sale.resumeHeldTransaction(*row);
}
