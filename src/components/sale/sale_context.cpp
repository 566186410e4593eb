/*
 * Gathers the state that the parts of a sale screen share and answers whether the open transaction
 * may be touched. The constructor creates the services on one session and forwards their signals
 * to changed(), so that readers need to watch a single object. Cashier mode and quotations add
 * themselves later through plugIn(), and until then their questions get default answers. The
 * permission checks build on each other: idle, then open, then editable.
 */
#include "components/sale/sale_context.h"

#include "core/localizations.h"
#include "domain/events/bus_events.h"
#include "services/cart/cart_service.h"
#include "services/items/item_service.h"
#include "services/offers/offer_service.h"
#include "services/sale/pos_transaction_manager.h"
#include "services/session/pos_session.h"

// The members are initialised in the order of their declaration. `session` comes first because the
// services are built from it, and `posSession` is empty once it has been moved from.
SaleContext::SaleContext(Controller *parent, std::shared_ptr<POSSession> posSession, TransactionType type,
                         RightsChecker &rightsChecker)
    : Controller(parent),
      session(std::move(posSession)),
      transactionType(type),
      rights(rightsChecker),
      cartService(std::make_shared<CartService>(session, rights, type)),
      itemService(std::make_shared<ItemService>(session, type)),
      offerService(std::make_shared<OfferService>(session)),
      customerService(session, type),
      m_mode(getOperationMode(session->openShift().profile))
{
    connect(session.get(), &POSSession::transactionChanged, this, &Controller::changed);
    connect(session.get(), &POSSession::profileDataChanged, this, &Controller::changed);
    // What was held read-only, selected or offered belonged to the previous transaction and must
    // not carry over to the next.
    connect(session.get(), &POSSession::transactionReplaced, this, [this] {
        isHeldReadOnly = false;
        itemService->selectItem(std::nullopt);
        offerService->updateAvailableOffers({});
    });
    connect(offerService.get(), &OfferService::changed, this, &Controller::changed);

    // There is one place for details, so a line and a search result are never both selected.
    connect(cartService.get(), &CartService::selectedLineChanged, this, [this] {
        // The check for a selection keeps the two handlers from undoing each other. Selecting a
        // line clears the item; the item handler then finds no item and leaves the line alone.
        if (cartService->selectedLine())
            itemService->selectItem(std::nullopt);
        emit changed();
    });
    connect(itemService.get(), &ItemService::selectedItemChanged, this, [this] {
        if (itemService->selectedItem())
            cartService->selectLine(nullptr);
        emit changed();
    });
}

SalePtr SaleContext::sale() const
{
    return session->currentTransaction();
}

const POSProfileData &SaleContext::profile() const
{
    return session->profileData();
}

Prompts &SaleContext::prompts() const
{
    return session->prompts();
}

POSTransactionManager SaleContext::transactionManager() const
{
    return POSTransactionManager(session);
}

ValidationError SaleContext::roleError() const
{
    return m_mode ? ValidationError() : m_mode.error();
}

// The hooks are kept by pointer, not owned, so they have to outlive their use here. changed() is
// emitted at once because the answers switch from the defaults to those of the hooks.
void SaleContext::plugIn(CashierHooks &hooks, const Controller &source)
{
    m_cashier = &hooks;
    connect(&source, &Controller::changed, this, &Controller::changed);
    emit changed();
}

void SaleContext::plugIn(QuotationHooks &hooks, const Controller &source)
{
    m_quotation = &hooks;
    connect(&source, &Controller::changed, this, &Controller::changed);
    emit changed();
}

CashierHooks &SaleContext::cashierHooks() const
{
    if (!m_cashier)
        throw std::logic_error("This screen has no cashier mode");
    return *m_cashier;
}

// Does nothing on a screen without cashier mode, so a checkout can call it without asking first.
void SaleContext::refreshReadyToPayOrders() const
{
    if (m_cashier)
        m_cashier->refreshReadyToPayOrders();
}

bool SaleContext::isCustomerReadOnly() const
{
    return m_quotation && m_quotation->makeCustomerReadOnly();
}

bool SaleContext::isHookBusy() const
{
    return cashier().isBusy || (m_quotation && m_quotation->isBusy());
}

// Three independent reasons, one of which is enough. isOpen() does not look at them, so a
// read-only sale can be open without being editable.
bool SaleContext::isReadOnly() const
{
    return isHeldReadOnly || cashier().isReadOnlyCart || (m_quotation && m_quotation->isSubmitted());
}

// isIdle() comes first and is false for a closed screen, so the sale is not looked at then.
bool SaleContext::isOpen() const
{
    return isIdle() && sale()->isLoaded() && !sale()->isStored();
}

POSTransaction SaleContext::newRecord(const SalesTransactionViewModel &sale) const
{
    const POSCustomer &customer = sale.customer->value();
    auto record =
        transactionManager().newRecord(transactionType, sale.cart, {customer.id, customer.title}, sale.payments());
    record.serverId = *sale.invoiceId;
    // An offline sale is recorded with 0, not with the balance that the customer shows.
    record.balanceBefore = sale.isOnline ? sale.customerBalance->totalUnpaid : 0;
    return record;
}

void SaleContext::startAfresh(std::optional<bool> isOnline)
{
    // The transaction is the next screen's by now.
    if (isClosed())
        return;
    // The mode is read from the old transaction before it is replaced: unless told otherwise, an
    // offline sale is followed by an offline one. The event goes out afterwards, so its listeners
    // find the new transaction.
    session->resetCurrentTransaction(isOnline.value_or(sale()->isOnline));
    session->events().fire(TransactionClearedEvent{});
}

void SaleContext::showFailure(const QString &message) const
{
    if (!message.isEmpty() && !isClosed())
        prompts().showErrorDialog(message);
}

bool SaleContext::validateCustomer() const
{
    if (!sale()->hasCustomer())
        prompts().showErrorDialog(valueOf("select_customer_first"));
    return sale()->hasCustomer();
}

bool SaleContext::onlineOnlyGuard(const QString &message) const
{
    if (!sale()->isOnline)
        prompts().showErrorDialog(message);
    return sale()->isOnline;
}

bool SaleContext::customerHasEnoughCredit() const
{
    // This only asks whether there is a credit limit, and does not compare it with the total. A
    // limit of 500 passes for a sale of 800, while a limit of 0 is refused unless the profile
    // leaves such customers to an approval.
    if (profile().requireApprovalForCustomersWithNoCreditLimit || sale()->customerBalance->companyCreditLimit != 0)
        return true;
    prompts().showErrorDialog(valueOf("no_customer_credit_limit"));
    return false;
}
