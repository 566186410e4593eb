/*
 * Books the open sale on credit in one or two requests to the server. The first asks for no
 * approval; if the reply demands it and the user agrees, a second request for the same order asks
 * for it. Once the server has booked the order, it is recorded locally and offered for printing. A
 * failed request or a refusal ends the work early and leaves the sale open.
 */
#include "components/cashier/orders/credit_facility_order.h"

#include "components/cashier/cashier_state.h"
#include "components/cashier/orders/order_prompts.h"
#include "components/cashier/printing/order_printing.h"
#include "components/sale/sale_context.h"
#include "core/localizations.h"
#include "server/orders/order_changes.h"
#include "services/sale/pos_transaction_manager.h"
#include "services/session/pos_session.h"

namespace {

const Logger logger = makeLogger("CashierCubit");

} // namespace

Task<> CreditFacilityOrder::submit()
{
    const LoaderScope busy(m_state.isSubmitting);
    POSTransaction record = m_context.newRecord(*m_context.sale());
    // On credit nothing is paid at the till, so the record must carry neither payments nor change
    // from the cart.
    record.payments.clear();
    record.changeAmount = 0;
    const QString orderId = record.serverId.value();

    const auto reply = co_await send(orderId, false);
    if (!reply)
        co_return;
    if (!reply->data.approval.requiresApproval) {
        co_await complete(record, reply->data);
    } else {
        if (!co_await confirmApprovalRequest(m_context, reply->data.approval))
            co_return;
        const auto request = co_await send(orderId, true);
        if (!request)
            co_return;
        // The reason may have gone away since, and then the server has booked the order after all.
        if (!request->data.approval.requiresApproval && request->data.pdfs)
            co_await complete(record, request->data);
    }
    // Reached only after a booking or an accepted approval request, since the other outcomes have
    // returned above.
    m_context.startAfresh();
}

Task<ApiResult<SubmitOrderOut>> CreditFacilityOrder::send(QString orderId, bool requestApproval) const
{
    const POSSession &session = *m_context.session;
    auto reply = co_await session.api().callApi(session.client().submitOrder({.salesOrder = orderId,
                                                                              .shift = session.openShift().id,
                                                                              .posProfile = session.sessionProfileId(),
                                                                              .requestPrepayment = requestApproval,
                                                                              .requestApproval = requestApproval}));
    // The failure is shown here, so submit() only has to stop.
    if (!reply)
        m_context.showFailure(reply.error().message);
    co_return reply;
}

Task<> CreditFacilityOrder::complete(POSTransaction record, SubmitOrderOut order) const
{
    // The server has the order by now, so a failed local record is reported but does not hold back
    // the stock signal or the print.
    if (const auto error = co_await store(std::move(record)))
        co_await m_context.prompts().showErrorDialog(valueOf("sale_booked_but_not_recorded"), {.details = error});
    emit m_context.stockChanged();
    co_await m_printing.offerSubmittedOrder(std::move(order));
}

// As synced from its first moment: the background sync would book it a second time.
Task<ValidationError> CreditFacilityOrder::store(POSTransaction record) const
{
    try {
        co_await m_context.transactionManager().createTransaction(std::move(record), StoreAs::Synced);
    } catch (const std::exception &exception) {
        logger.error(QString("Could not record an order that the server has booked: ") + exception.what());
        // Nothing can be awaited inside a handler, so the text goes back to complete(), which
        // shows it.
        co_return QString(exception.what());
    }
    co_return std::nullopt;
}
