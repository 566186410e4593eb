/*
 * Prices the current sale on the server as a draft invoice and writes the answer back into the
 * cart. Changes of the cart, the customer or the transaction end in validationVoided, whose
 * handler cancels the latest request and drops the validated mark. requestInTurn() queues on a
 * lock, sends the sale and hands the answer to apply() only if nothing has superseded it. The
 * lock, the count and the mark sit in a Progress that is replaced along with the transaction.
 */
#include "components/sale/validation/sale_validation.h"

#include "components/sale/sale_details.h"
#include "components/sale/validation/offer_changes.h"
#include "components/sale/validation/validated_lines.h"
#include "core/lists.h"
#include "core/localizations.h"
#include "core/task_lock.h"
#include "domain/events/bus_events.h"
#include "services/cart/cart_service.h"
#include "services/offers/offer_service.h"
#include "services/sale/pos_transaction_manager.h"
#include "services/session/pos_session.h"

#include <cmath>

namespace {

QString customerIdOf(const SalesTransactionViewModel &sale)
{
    return sale.hasCustomer() ? sale.selectedCustomerId() : QString();
}

} // namespace

// One for each transaction: a slow answer to the last customer's sale holds up nothing of this one's.
struct SaleValidation::Progress
{
    TaskLock turns;
    LatestRequest latest;
    // Counts the Pending objects alive, so that overlapping requests keep isBusy() true until the
    // last one ends.
    int pendingCount = 0;
    bool isValidated = false;
    // The customer id last seen, by which followCustomer() tells a new customer from other changes
    // of the transaction.
    QString customerId;
};

// Raises the count for as long as it lives, so that every way out of a coroutine lowers it again.
// It holds its own share of Progress: when the transaction is replaced meanwhile, the count goes
// down on the object on which it went up.
class SaleValidation::Pending
{
    Q_DISABLE_COPY_MOVE(Pending)

public:
    explicit Pending(SaleValidation &owner) : m_owner(owner), m_progress(owner.m_progress) { count(1); }
    ~Pending() { count(-1); }

private:
    void count(int step)
    {
        m_progress->pendingCount += step;
        emit m_owner.changed();
    }

    SaleValidation &m_owner;
    std::shared_ptr<Progress> m_progress;
};

SaleValidation::SaleValidation(Controller *parent, SaleContext &context, SaleDetails &details)
    : Controller(parent), m_context(context), m_details(details)
{
    // Comes first, because the handlers connected below use m_progress without testing it.
    followTransaction();
    // The forgetting hangs on the signal, so that sendOfferChanges() can void an answer just as
    // invalidate() does.
    connect(&context, &SaleContext::validationVoided, this, &SaleValidation::forget);
    connect(context.session.get(), &POSSession::transactionReplaced, this, &SaleValidation::followTransaction);
    connect(context.session.get(), &POSSession::transactionChanged, this, &SaleValidation::followCustomer);

    EventBus &events = context.session->events();
    events.on<TransactionChangedEvent>(this, [this](const auto &) { onTransactionChanged(); });
    events.on<CouponValidationStartedEvent>(this, [this](const auto &) { m_context.sale()->isBusy = true; });
    events.on<CouponValidationCompletedEvent>(this, [this](const auto &event) { onCouponCompleted(event.succeeded); });
}

bool SaleValidation::isValidated() const
{
    return m_progress->isValidated;
}

bool SaleValidation::isBusy() const
{
    // The count covers the requests made here; the sale's own flag is set and cleared around a
    // coupon's validation.
    return m_progress->pendingCount > 0 || m_context.sale()->isBusy;
}

bool SaleValidation::hasAppliedOffers() const
{
    return std::ranges::any_of(m_context.offerService->offers(), &Offer::isApplied);
}

Task<> SaleValidation::validate()
{
    const auto error = co_await requestInTurn();
    // No value stands for success, but also for a request that was superseded or not allowed to go
    // out. A failure with an empty text opens no dialog and still asks for the screen focus.
    if (!error)
        co_return;
    if (!error->isEmpty())
        co_await m_context.prompts().showErrorDialog(*error);
    emit m_context.screenFocusRequested();
}

Task<> SaleValidation::updateOfferStatus()
{
    if (!isWanted())
        co_return;
    // Spans both requests, so that isBusy() does not flicker between them: the count goes 1, 2, 1,
    // 0.
    const Pending pending(*this);
    if (co_await sendOfferChanges(m_context))
        co_await validate();
}

void SaleValidation::dropOffers()
{
    POSCart &cart = m_context.sale()->cart;
    // Sent back to the server, an offer's discounts would count as the cashier's own.
    if (hasAppliedOffers()) {
        cart.resetItemDiscount();
        cart.resetTransactionDiscount();
    }
    cart.removeFreeOfferLines();
    cart.clearFetchedData();
    // Comes last, since hasAppliedOffers() above still has to read the offers that this takes
    // away.
    if (!m_context.offerService->offers().empty())
        m_context.offerService->updateAvailableOffers({});
}

void SaleValidation::followTransaction()
{
    // Runs while m_progress is still the old one, so that forget() cancels the request running for
    // the old transaction. The call from the constructor finds none.
    if (m_progress)
        invalidate();
    m_progress = std::make_shared<Progress>();
    m_progress->customerId = customerIdOf(*m_context.sale());
    // Also for the changes that nobody announces, such as an order being loaded.
    connect(&m_context.sale()->cart, &POSCart::changed, this, [this, progress = std::weak_ptr(m_progress)] {
        // The connection to an earlier cart is not taken down here. Its Progress no longer
        // matches, so its changes are ignored, and the weak pointer does not keep that Progress
        // alive.
        if (progress.lock() == m_progress)
            invalidate();
    });
}

void SaleValidation::followCustomer()
{
    const QString id = customerIdOf(*m_context.sale());
    // Stores the new id and compares the old one in one step, so a change that leaves the customer
    // alone voids nothing.
    if (std::exchange(m_progress->customerId, id) != id)
        invalidate();
}

void SaleValidation::invalidate()
{
    emit m_context.validationVoided();
}

void SaleValidation::forget()
{
    // A request that is still running finds itself superseded after its next wait, and does not
    // apply its answer.
    m_progress->latest.cancel();
    if (std::exchange(m_progress->isValidated, false))
        emit changed();
}

void SaleValidation::onTransactionChanged()
{
    const auto sale = m_context.sale();
    // A quotation is priced by the server in either mode.
    if ((!sale->isOnline && !m_context.isQuotation()) || sale->isStored())
        return;
    // Tested before dropOffers() empties the list. The dialog is not awaited, so the offers go
    // without waiting for it to be closed.
    if (hasAppliedOffers())
        start(m_context.session->navigator().showDialog({"ResettingOffersPopup", makeController<Controller>()}));
    dropOffers();
    // The answer would replace the line under the editor that asks for its batch or serial.
    if (m_context.profile().validateOnChange && !m_context.isQuotation() && !m_context.cartService->hasIncompleteLine())
        start(validate());
}

void SaleValidation::onCouponCompleted(bool succeeded)
{
    if (succeeded)
        start(validate());
    m_context.sale()->isBusy = false;
}

// A quotation is priced by an operation of its own, and must leave no draft invoice behind.
bool SaleValidation::isWanted() const
{
    const auto sale = m_context.sale();
    return !isClosed() && !m_context.isQuotation() && sale->isOnline && sale->isEditable() && !sale->cart.isEmpty();
}

bool SaleValidation::mayBeSent() const
{
    // Comes first, so that a sale which is not to be sent does not bother the cashier with
    // questions about it.
    if (!isWanted() || !m_context.validateCustomer())
        return false;
    if (m_context.operationMode() != SalesOperationMode::SimplePOS && !m_context.cashier().saleType) {
        m_context.prompts().showErrorDialog(valueOf("select_transaction_type"));
        return false;
    }
    return m_details.validateSalesPerson();
}

// Of three calls made while another request is running, only the last can still be sent: each new
// one supersedes those before it, and they leave as soon as they get their turn.
Task<ValidationError> SaleValidation::requestInTurn()
{
    const auto sale = m_context.sale();
    // Kept here because m_progress may belong to another transaction after a wait.
    const auto progress = m_progress;
    // Must precede begin(): forget() cancels the latest request, and would otherwise cancel the
    // one that is just starting.
    invalidate();
    const auto request = progress->latest.begin();
    const Pending pending(*this);
    // Held to the end, so that the next request reads the invoice id only after this one has
    // stored it.
    const auto turn = co_await progress->turns.takeTurn();
    if (request.isSuperseded() || !mayBeSent())
        co_return std::nullopt;

    const CashierFacts cashier = m_context.cashier();
    auto reply = co_await m_context.transactionManager().validateTransaction(
        sale->cart, {.customerId = sale->selectedCustomerId(),
                     .invoiceId = *sale->invoiceId,
                     .isReturn = m_context.isReturn(),
                     .payments = toInvoicePayments(sale->payments()),
                     .orderId = cashier.orderToPay(),
                     .salesPersonId = m_details.salesPersonId(),
                     .isCreditFacility = cashier.isCreditFacility(),
                     .timeout = draftInvoiceTimeout});
    if (!reply)
        co_return request.isSuperseded() ? ValidationError() : reply.error().message;

    const auto invoice = std::make_shared<const DraftInvoiceOut>(std::move(reply->data));
    // An order that was loaded meanwhile has brought its own id.
    if (!request.isSuperseded() || !*sale->invoiceId)
        sale->invoiceId = invoice->invoiceId;
    const auto localItems = co_await localItemsOf(m_context.session, invoice);
    // Looking up the items is a wait too, in which the sale may have changed. Then only the
    // invoice id stored above remains of the answer.
    if (request.isSuperseded())
        co_return std::nullopt;
    if (!localItems)
        co_return localItems.error();
    apply(invoice, *localItems);
    co_return std::nullopt;
}

void SaleValidation::apply(const std::shared_ptr<const DraftInvoiceOut> &invoice,
                           const std::vector<POSItem> &localItems)
{
    const auto sale = m_context.sale();
    sale->fetchedInvoice = invoice;
    m_context.offerService->updateAvailableOffers(invoice->offers);
    m_details.takeDueDateOf(*invoice);
    sale->updateDiscountLimits(std::abs(invoice->maxGrandTotalDiscountPercent),
                               std::abs(invoice->maxGrandTotalDiscountAmount));
    // The new lines are built from the old ones, which the cart still holds while the argument is
    // worked out.
    sale->cart.replaceLines(validatedLines(*invoice, localItems, sale->cart.lines(), m_context.profile()));
    sale->cart.updateFetchedData(std::abs(invoice->additionalDiscountPercent), validatedTotals(*invoice));

    // Set after the cart has been rewritten, because a POSCart::changed from the calls above runs
    // invalidate(), which would take the mark away again.
    m_progress->isValidated = true;
    emit changed();
    m_context.session->events().fire(TransactionValidatedEvent{invoice->invoiceId});
}
