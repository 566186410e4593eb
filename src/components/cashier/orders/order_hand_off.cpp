/*
 * Sends the open sale on along one of two paths. A prepaid order goes by its id alone, while any
 * other sale is validated as submitted and ready to pay, with a second request if it needs
 * approval. Both paths return an order id on success, and sendToCashier() clears the sale only
 * when it has one. In the combined cashier and sales mode the order is then loaded back for
 * reading.
 */
#include "components/cashier/orders/order_hand_off.h"

#include "components/cashier/cashier_state.h"
#include "components/cashier/orders/document_loader.h"
#include "components/cashier/orders/order_prompts.h"
#include "components/cashier/printing/order_printing.h"
#include "components/sale/sale_context.h"
#include "components/sale/sale_details.h"
#include "core/localizations.h"
#include "services/sale/pos_transaction_manager.h"
#include "services/session/pos_session.h"

Task<> OrderHandOff::sendToCashier()
{
    const LoaderScope busy(m_state.isSending);
    auto sending = m_state.facts().isPrepaymentPaid ? sendPrepaidOrder() : sendSale();
    const auto orderId = co_await sending;
    // No id means a failure, a refusal or an order that went for approval; in the last case
    // sendSale() has already cleared the sale.
    if (!orderId || m_context.isClosed())
        co_return;

    m_context.startAfresh();
    m_context.prompts().showToast(valueOf("sent_to_cashier_message"));
    if (m_context.operationMode() == SalesOperationMode::CashierAndSales) {
        m_context.refreshReadyToPayOrders();
        co_await m_loader.loadOrder(*orderId, {.readOnly = true});
    }
}

Task<std::optional<QString>> OrderHandOff::sendPrepaidOrder()
{
    const POSSession &session = *m_context.session;
    // This path needs a loaded order, since value() throws when there is none.
    const QString orderId = m_state.orderDetails->value().id;
    const auto reply =
        co_await session.api().callApi(session.client().sendOrderToCashier(orderId, session.openShift().id));
    if (reply)
        co_return orderId;
    m_context.showFailure(reply.error().message);
    co_return std::nullopt;
}

Task<std::optional<QString>> OrderHandOff::sendSale()
{
    const auto reply = co_await validateAsReadyToPay(false);
    if (!reply)
        co_return std::nullopt;
    if (!reply->data.approval.requiresApproval) {
        // The print offer is awaited before the id is returned, because the caller then clears the
        // sale, and a pick slip is printed from that sale.
        co_await m_printing.offerSentOrder(reply->data);
        co_return reply->data.invoiceId;
    }
    // The second request is made only if the user agrees, and the sale is cleared only if that
    // request succeeds. No id is returned even then, so the caller shows no message about the
    // cashier and loads nothing.
    if (co_await confirmApprovalRequest(m_context, reply->data.approval) && co_await validateAsReadyToPay(true))
        m_context.startAfresh();
    co_return std::nullopt;
}

Task<ApiResult<DraftInvoiceOut>> OrderHandOff::validateAsReadyToPay(bool requestApproval)
{
    // Held across the request, so that the returned id is written to the sale that was sent.
    const auto sale = m_context.sale();
    auto reply = co_await m_context.transactionManager().validateTransaction(
        sale->cart, {.customerId = sale->selectedCustomerId(),
                     .invoiceId = *sale->invoiceId,
                     .isReturn = m_context.isReturn(),
                     .payments = toInvoicePayments(sale->payments()),
                     .isSubmit = true,
                     .isReadyToPay = true,
                     .salesPersonId = m_details.salesPersonId(),
                     .dueDate = m_details.selectedDueDate(),
                     .requestApproval = requestApproval,
                     .requestPrepayment = *m_state.selectedTransactionType == SalesTransactionType::Prepayment});
    // A sale that was never validated has its order only now, and the next request must not make another.
    if (reply)
        sale->invoiceId = reply->data.invoiceId;
    else
        m_context.showFailure(reply.error().message);
    co_return reply;
}
