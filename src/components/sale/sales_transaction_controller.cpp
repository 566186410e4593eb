/*
 * Carries out the actions of the sale screen by asking m_rules first and then handing the work to
 * the part that does it. Work that has to wait runs as a Task given to start(), so an action
 * returns before its work is finished. The parts share one m_context and know little of each
 * other; connectParts() ties them together, closing the offers or the payment panel when the cart,
 * the selected line or the transaction changes. After a wait the screen may already be closed, so
 * code that goes on from there checks isClosed() where it matters.
 */
#include "components/sale/sales_transaction_controller.h"

#include "components/cart/discount/pos_discount_details_controller.h"
#include "components/stock/stock_dialogs.h"
#include "core/lists.h"
#include "core/localizations.h"
#include "domain/events/bus_events.h"
#include "services/cart/cart_service.h"
#include "services/items/item_service.h"
#include "services/session/pos_session.h"

namespace {

// Only a line still marked isNew counts; any other line passes even if its tracking is lacking.
bool isIncomplete(const CartLinePtr &line)
{
    return line->isNew && lacksTracking(*line);
}

// The next scan may have taken the editor from a line that still lacks its batch or serial, and offline no server
// refuses that line. True when there is one, whose editor is then open again.
bool reopenIncompleteLine(const SalesTransactionViewModel &sale, CartLineDetailsController &editor)
{
    const auto *line = firstWhere(sale.cart.lines(), isIncomplete);
    // Online the line is left to the server, so the caller goes on although the line is
    // incomplete.
    if (!line || sale.isOnline)
        return false;
    editor.edit(*line);
    return true;
}

// Payments entered in the panel go with it; otherwise they would still be there when checkout is
// started again.
void leaveCheckout(SalesTransactionViewModel &sale)
{
    sale.cancelCheckout();
    sale.clearPayments();
}

} // namespace

// Members are built in the order of the header, not of this list. m_context comes first because
// the other parts keep references to it, and m_itemList comes before m_cart, which takes its
// actions(). The callbacks capture this, so they may run only once construction is done.
SalesTransactionController::SalesTransactionController(const Dependencies &dependencies,
                                                       TransactionType transactionType, QObject *parent)
    : Controller(parent),
      m_context(this, dependencies.session, transactionType, dependencies.rights),
      m_sync(dependencies.session, this),
      m_printing(m_context.session, m_context.rights, dependencies.printer, dependencies.temporaryDirectory),
      m_itemList(this, m_context.itemService, dependencies.devices,
                 [this](SearchItemResult result) { return addItemToCart(std::move(result)); }),
      m_cart(this, m_context, m_rules, m_itemList.actions(), dependencies.devices.clipboard),
      m_offers(this, m_context.offerService, dependencies.session->navigator()),
      m_customer(this, m_context.customerService,
                 [this](POSCustomer customer) { return changeCustomer(std::move(customer)); })
{
    connectParts();
}

void SalesTransactionController::load()
{
    m_sync.load();
    start(m_lifecycle.load());
}

void SalesTransactionController::goBack()
{
    if (m_rules.canLeave())
        close();
}

Task<bool> SalesTransactionController::addItemToCart(SearchItemResult result)
{
    if (!m_rules.canAddItems())
        co_return false;
    // canAddItems() does not ask for a customer, so a scan made too early gets a message here
    // instead of being dropped in silence.
    if (!m_context.sale()->hasCustomer()) {
        askForCustomer();
        co_return false;
    }
    co_return co_await m_context.cartService->addItem(std::move(result));
}

Task<> SalesTransactionController::updateCustomer(POSCustomer customer)
{
    // The same id again changes nothing, which spares a new balance request and a change event.
    // Other details that differ under that id are not taken over.
    if (!m_context.sale()->hasCustomer() || m_context.sale()->selectedCustomerId() != customer.id)
        co_await changeCustomer(std::move(customer));
}

void SalesTransactionController::explainLockedCart()
{
    if (m_context.isOpen())
        start(explainWhyLocked());
}

void SalesTransactionController::askForCustomer()
{
    if (!m_context.sale()->hasCustomer())
        m_context.prompts().showToast(valueOf("select_customer_first"));
}

void SalesTransactionController::requestDiscount()
{
    // The rule is asked first, so the text about being online is used only where the discount
    // would otherwise be allowed.
    if (m_rules.canAddDiscount() && m_context.onlineOnlyGuard(valueOf("discount_only_available_online")))
        start(showDialog(
            showInvoiceDiscount(m_context.session, m_context.rights, m_context.sale()->computeMaxDiscount())));
}

void SalesTransactionController::convertToLossOfSales()
{
    if (m_rules.canConvertToLossOfSales())
        start(showDialog(showLossOfSalesConversion(m_context.session, m_context.sale()->cart)));
}

void SalesTransactionController::closeOffersPanel()
{
    m_offers.closeOffersList();
    // A line chosen before the offers were opened would otherwise come back with its editor.
    m_context.cartService->selectLine(nullptr);
}

void SalesTransactionController::validate()
{
    if (m_rules.canValidate())
        start(m_validation.validate());
}

void SalesTransactionController::startCheckout()
{
    // A failed rule ends the action before validateSalesPerson() is asked, so that check runs only
    // for a sale that could go on.
    if (!m_rules.canCheckout() || !m_details.validateSalesPerson())
        return;
    if (reopenIncompleteLine(*m_context.sale(), *m_cart.editor()))
        return;
    m_offers.closeOffersList();
    // In this case the sale goes off as an order and the payment panel is never opened.
    if (m_rules.checkoutCreatesOrder())
        return start(m_context.cashierHooks().sendToCashier());
    m_context.sale()->startCheckout();
    m_payments.propose();
}

void SalesTransactionController::cancelCheckout()
{
    if (!m_rules.canCancelCheckout())
        return;
    leaveCheckout(*m_context.sale());
    emit screenFocusRequested();
}

void SalesTransactionController::cancelCurrentOperation()
{
    if (!m_context.isOpen())
        return;
    // Has a guard of its own and does nothing when no panel is open; the line editor and the
    // chosen item are let go either way.
    cancelCheckout();
    m_cart.editor()->cancel();
    m_context.itemService->selectItem(std::nullopt);
}

void SalesTransactionController::createTransaction()
{
    if (!m_rules.canCreate() || reopenIncompleteLine(*m_context.sale(), *m_cart.editor()))
        return;
    // An advance goes through the cashier hooks and not through pay(), so the refresh that follows
    // a submitted sale is not done here.
    if (m_context.cashier().isPayingAdvance)
        start(m_context.cashierHooks().payPrepaymentOrder());
    else
        start(pay(m_checkout.createTransaction()));
}

void SalesTransactionController::submitTransaction()
{
    if (m_rules.canSubmit())
        start(pay(m_checkout.submitTransaction()));
}

void SalesTransactionController::completeCheckout()
{
    // The order of the tests matters. The panel stays open after the sale is stored, so asking
    // hasCheckedOut() first would lead a stored sale to createTransaction() instead of sending it
    // again.
    if (m_status.isCreated())
        submitTransaction();
    else if (m_status.hasCheckedOut())
        createTransaction();
}

void SalesTransactionController::printReceipt()
{
    if (m_rules.canPrint())
        start(m_checkout.printReceipt());
    else if (m_context.isIdle())
        m_context.prompts().showErrorDialog(valueOf("cannot_print_receipt"));
}

void SalesTransactionController::sendToCashier()
{
    if (!m_rules.canSendToCashier() || !m_context.validateCustomer())
        return;
    m_offers.closeOffersList();
    start(m_context.cashierHooks().sendToCashier());
}

void SalesTransactionController::submitCreditFacilityOrder()
{
    // Credit is checked before the sales person, so a customer without enough credit stops the
    // action first.
    if (m_rules.canSubmitCreditFacility() && m_context.customerHasEnoughCredit() && m_details.validateSalesPerson())
        start(m_context.cashierHooks().submitCreditFacilityOrder());
}

void SalesTransactionController::holdCurrentTransaction()
{
    // canHold() is false for an empty cart too, but without saying why. This test comes first to
    // give the reason.
    if (m_rules.canShowHeld() && m_cart.isEmpty())
        m_context.prompts().showErrorDialog(valueOf("no_items_in_cart"));
    else if (m_rules.canHold() && !reopenIncompleteLine(*m_context.sale(), *m_cart.editor()))
        start(m_held.holdCurrentTransaction());
}

void SalesTransactionController::resumeHeldTransaction(int row)
{
    // The row comes from a view and may no longer exist, so hasRow() must hold before at() is
    // called.
    if (m_rules.canShowHeld() && m_held.heldTransactions()->hasRow(row))
        start(m_held.resumeHeldTransaction(m_held.heldTransactions()->at(row)));
}

void SalesTransactionController::clearCurrentTransactionAndReload()
{
    // Leaves the options at their defaults, whereas clearWithoutAsking() turns off the warning
    // about a cart that is not empty.
    if (m_rules.canClear())
        start(m_lifecycle.clear({}));
}

void SalesTransactionController::toggleOnlineMode()
{
    if (m_rules.canToggleOnlineMode())
        start(m_lifecycle.toggleOnlineMode());
}

void SalesTransactionController::reloadMasterData(bool forceFullReload)
{
    if (m_rules.canLeave())
        start(m_lifecycle.reloadMasterData(forceFullReload));
}

// Called once, from the constructor, when all the parts exist. A second call would connect the
// lambdas again and run their work twice.
void SalesTransactionController::connectParts()
{
    POSSession *session = m_context.session.get();
    connect(session, &POSSession::transactionChanged, this, &SalesTransactionController::followCart);
    connect(session, &POSSession::transactionReplaced, this, &SalesTransactionController::onTransactionReplaced);
    connect(&session->connectivity(), &AppOfflineController::onlineChanged, this, [this](bool isOnline) {
        // Being online is not enough: item data syncs only for a loaded sale on a screen that is
        // still open.
        m_context.itemService->toggleSyncData(isOnline && !isClosed() && m_status.isLoaded());
    });
    session->events().on<DiscountRequestedEvent>(this, [this](const auto &) { requestDiscount(); });
    connect(this, &Controller::closed, this, [this, session] {
        m_context.itemService->toggleSyncData(false);
        // The online mode is read from the old transaction before the reset, so the empty one that
        // follows starts in the same mode.
        session->resetCurrentTransaction(m_status.isOnline());
    });

    connect(&m_context, &SaleContext::screenFocusRequested, this, &SalesTransactionController::screenFocusRequested);
    connect(&m_context, &SaleContext::stockChanged, this, [this] {
        if (!isClosed())
            m_itemList.refresh();
    });
    // The customer part does not know the rules and is told of each change. changeCustomer() asks
    // the same rule again, for calls that do not come through that part.
    connect(&m_rules, &Controller::changed, this, [this] { m_customer.setLocked(!m_rules.canChangeCustomer()); });
    connect(m_context.cartService.get(), &CartService::selectedLineChanged, this, [this] {
        const CartLinePtr line = m_context.cartService->selectedLine();
        if (!line)
            return;
        m_offers.closeOffersList();
        // The payment panel would hide the editor that asks for the batch or serial.
        if (isIncomplete(line) && m_rules.canCancelCheckout())
            leaveCheckout(*m_context.sale());
    });
    connect(&m_offers, &SaleOffersController::applyRequested, this, [this] {
        // canShowOffers() does not look at the validation, so the busy test is made here to keep a
        // second request from starting beside a running one.
        if (m_rules.canShowOffers() && !m_validation.isBusy())
            start(m_validation.updateOfferStatus());
    });

    // Used for both signals below, so the selector gets the list and the present choice together
    // whichever of them changed.
    const auto showSalesPersons = [this] {
        m_salesPerson.show(m_details.salesPersons(), m_details.selectedSalesPerson());
    };
    connect(&m_details, &SaleDetails::salesPersonsChanged, this, showSalesPersons);
    connect(&m_salesPerson, &SalesPersonSelector::chosen, &m_details, &SaleDetails::selectSalesPerson);
    connect(&m_salesPerson, &SalesPersonSelector::cleared, &m_details, [this] { m_details.selectSalesPerson({}); });
}

// Runs on every change of the transaction but acts only when an editable cart has become empty.
// With one item and 10 paid, removing the item closes the payment panel and then drops the 10.
void SalesTransactionController::followCart()
{
    const auto sale = m_context.sale();
    if (isClosed() || !sale->cart.isEmpty() || !sale->isEditable())
        return;
    if (sale->hasCheckedOut())
        sale->cancelCheckout();
    // Tested apart from the panel, since an amount may be left after the panel was closed. At zero
    // there is nothing to clear.
    if (sale->totalPaidAmount() != 0)
        sale->clearPayments();
}

void SalesTransactionController::onTransactionReplaced()
{
    if (isClosed())
        return;
    m_offers.closeOffersList();
    // The filters are cleared only if a search text or a filter is set, so an untouched item list
    // is left alone.
    if (!m_itemList.search()->text().isEmpty() || !m_context.itemService->filters().empty())
        m_itemList.clearFilters();
}

Task<> SalesTransactionController::changeCustomer(POSCustomer customer)
{
    if (!m_rules.canChangeCustomer() || !m_context.acceptsCustomer(customer))
        co_return;
    auto balance = m_context.customerService.setCustomerWithBalance(std::move(customer));
    // Fired before the wait, so the listeners need not stand by until the balance has come. The
    // customer was moved from in the line above and must not be read after it.
    m_context.session->events().fire(TransactionChangedEvent{});
    co_await balance;
}

Task<> SalesTransactionController::explainWhyLocked()
{
    // Both reasons may hold, and the second is told once the first has been read.
    if (!m_context.sale()->hasCustomer())
        co_await m_context.prompts().showErrorDialog(valueOf("select_customer_first"));
    // The first dialog may have stayed open while the screen was closed, so this is checked again.
    // The cashier facts are also read only now, not before the wait.
    if (!isClosed() && m_context.cashier().isOrderReadOnly())
        co_await m_context.prompts().showErrorDialog(valueOf("prepaid_orders_read_only"));
}

Task<> SalesTransactionController::showDialog(Task<bool> dialog)
{
    // The answer is not used: the screen takes the keyboard back whether the dialog was confirmed
    // or cancelled.
    co_await dialog;
    emit screenFocusRequested();
}

Task<> SalesTransactionController::pay(Task<> payment)
{
    co_await payment;
    // The payment may end without the sale being submitted, for example when it is stored but not
    // confirmed. Then the orders are not refreshed and the focus stays where it is, so that the
    // sale can be sent again.
    if (m_status.isSubmitted() && !isClosed()) {
        m_context.refreshReadyToPayOrders();
        emit screenFocusRequested();
    }
}
