/*
 * Takes a return's lines from a change event to a priced cart. onLinesChanged drops the previous
 * answer and, if the profile asks for it, starts validate, which queues a request through
 * requestInTurn; apply then writes the draft into the cart. Two things keep overlapping requests
 * apart: m_turns lets one run at a time, and the ticket from m_latest tells a request that its
 * lines are out of date. Each wait in requestInTurn that precedes a use of the answer is therefore
 * followed by a check of that ticket.
 */
#include "screens/returns/invoice/return_validation.h"

#include "components/sale/validation/validated_lines.h"
#include "domain/events/bus_events.h"
#include "screens/returns/invoice/return_context.h"
#include "screens/returns/invoice/return_reason.h"
#include "services/sale/pos_transaction_manager.h"
#include "services/session/pos_session.h"

#include <QScopeGuard>

#include <cmath>

ReturnValidation::ReturnValidation(Controller *parent, ReturnContext &context, ReturnReason &reason)
    : Controller(parent), m_context(context), m_reason(reason)
{
    context.session->events().on<ReturnTransactionChangedEvent>(this, [this](const auto &) { onLinesChanged(); });
}

Task<> ReturnValidation::validate()
{
    if (m_context.cart().isEmpty() || !m_reason.check())
        co_return;
    // A count and not a flag, because one validation can wait for its turn while another is with
    // the server. With two pending, the first to end leaves 1, and isValidating stays true.
    m_pendingCount = m_pendingCount + 1;
    const auto countDown = qScopeGuard([this] { m_pendingCount = m_pendingCount - 1; });
    co_await requestInTurn(m_latest.begin());
}

void ReturnValidation::invalidate()
{
    m_latest.cancel();
    m_isValidated = false;
}

void ReturnValidation::onLinesChanged()
{
    if (!m_context.isOpen())
        return;
    invalidate();
    m_context.cart().clearFetchedData();
    if (m_context.profile().validateOnChange)
        start(validate());
}

Task<> ReturnValidation::requestInTurn(LatestRequest::Ticket request)
{
    // Taken before the first wait, so that the id in the reply goes to the transaction whose cart
    // was sent.
    const auto transaction = m_context.transaction;
    const auto isOutdated = [&] { return request.isSuperseded() || isClosed(); };
    // Held until this coroutine ends, so the next request reads invoiceId only after this one has
    // stored it.
    const auto turn = co_await m_turns.takeTurn();
    if (isOutdated())
        co_return;

    auto reply = co_await POSTransactionManager(m_context.session)
                     .validateTransaction(transaction->cart, {.customerId = m_context.invoice.customer.id,
                                                              .invoiceId = *transaction->invoiceId,
                                                              .isReturn = true,
                                                              .returnedInvoiceId = m_context.invoice.id,
                                                              .returnReason = m_reason.value(),
                                                              .payments = toInvoicePayments(transaction->payments())});
    // Stored even when the answer is outdated. Otherwise the next request would not name the draft
    // that this one got.
    if (reply)
        transaction->invoiceId = reply->data.invoiceId;
    if (isOutdated())
        co_return;
    if (!reply)
        co_return m_context.showError(reply.error().message);

    const auto draft = std::make_shared<const DraftInvoiceOut>(std::move(reply->data));
    if (const QString warning = draft->warningMessage.value_or(QString()); !warning.isEmpty())
        co_await m_context.prompts().showErrorDialog(warning);
    const auto localItems = co_await localItemsOf(m_context.session, draft);
    // Covers both waits above, the warning dialog and the loading of the items.
    if (isOutdated())
        co_return;
    if (!localItems)
        co_return m_context.showError(localItems.error());
    apply(draft, *localItems);
}

void ReturnValidation::apply(const std::shared_ptr<const DraftInvoiceOut> &draft,
                             const std::vector<POSItem> &localItems)
{
    POSCart &cart = m_context.cart();
    auto lines = validatedLines(*draft, localItems, cart.lines(), m_context.profile());
    for (CartLine &line : lines) {
        const DraftInvoiceItemOut &item = draft->items.at(line.lineNumber);
        // The cart holds rates without a sign: a rate of -12.5 becomes 12.5.
        line.priceListRate = line.rate = std::abs(item.priceListRate);
        line.returnedLineId = item.returnedLineId;
        if (const CartLine *sold = m_context.soldLineOf(line)) {
            line.title = sold->title;
            line.allowPartialReturn = sold->allowPartialReturn;
        }
    }
    // As an amount, the discount would outlast a change of the lines.
    FetchedTotals totals = validatedTotals(*draft);
    totals.discountValue.reset();

    cart.replaceLines(std::move(lines));
    cart.updateFetchedData(std::abs(draft->additionalDiscountPercent), totals);
    m_context.transaction->fetchedInvoice = draft;
    if (draft->refundLimit)
        m_context.refundLimit = draft->refundLimit;
    // Set last, once the cart and the transaction both hold the draft.
    m_isValidated = true;
}
