/*
 * Pays the advance of the loaded order on the server and then records it locally as a payment
 * entry of the open shift. The order of the two matters: a failed call leaves the sale as it was,
 * while a failed local write is only reported, since the server already has the payment. In both
 * of the latter outcomes the sale starts afresh and the orders ready to pay are refreshed.
 */
#include "components/cashier/orders/advance_payment.h"

#include "components/cashier/cashier_state.h"
#include "components/sale/sale_context.h"
#include "core/dates.h"
#include "core/localizations.h"
#include "domain/transactions/payment_entry.h"
#include "server/orders/order_changes.h"
#include "services/session/pos_session.h"
#include "storage/transactions/transaction_repository.h"

namespace {

const Logger logger = makeLogger("CashierCubit");

} // namespace

Task<> AdvancePayment::payPrepaymentOrder()
{
    const POSSession &session = *m_context.session;
    const auto sale = m_context.sale();
    const auto isPaid = [](const POSPaymentMethod &method) { return method.amount > 0; };
    // The request carries a single method, so amounts of 50 in cash and 20 by card are refused
    // just as no amount is. Amounts of 0 or less do not count as entered.
    if (std::ranges::count_if(sale->payments(), isPaid) != 1)
        co_return m_context.showFailure(valueOf("select_one_payment_method_error_message"));

    // Copied before the first await, like the customer's id, so that the stored entry matches what
    // the server was sent even if the sale changes meanwhile. The count above guarantees that the
    // search finds one.
    const POSPaymentMethod method = *std::ranges::find_if(sale->payments(), isPaid);
    const QString customerId = sale->selectedCustomerId();
    // Still up when the sale is cleared below, which keeps CashierCubit::reset from reloading the
    // lists as well.
    const LoaderScope busy(m_state.isPaying);
    // An order has to be loaded by now, as value() throws without one.
    const auto reply =
        co_await session.api().callApi(session.client().payPrepayment({.salesOrder = m_state.orderDetails->value().id,
                                                                       .posProfileId = session.sessionProfileId(),
                                                                       .openShiftId = session.openShift().id,
                                                                       .amount = method.amount,
                                                                       .modeOfPayment = method.id}));
    if (!reply)
        co_return m_context.showFailure(reply.error().message);

    const bool isStored = co_await store({.shiftId = session.openShift().id,
                                          .userId = session.userId(),
                                          .customerId = customerId,
                                          .currency = m_context.profile().currency.id,
                                          .mode = toString(POSPaymentMode::Receive),
                                          .modeOfPayment = method.id,
                                          .amount = method.amount,
                                          .timestamp = DateTimeHelper::toUtcTimeStamp(session.clock().now())});
    if (!isStored)
        co_await m_context.prompts().showErrorDialog(valueOf("advance_paid_but_failed_to_save"));
    // Shown after a failed local write too, because the server has taken the advance either way.
    m_context.prompts().showToast(valueOf("advance_paid_successfully"));
    m_context.startAfresh();
    m_context.refreshReadyToPayOrders();
}

// Turns an exception from the repository into false, so that it cannot end payPrepaymentOrder
// before the paid sale is cleared. The dialog is left to the caller, since a catch handler cannot
// contain co_await.
Task<bool> AdvancePayment::store(POSPaymentEntry entry) const
{
    try {
        co_await m_context.session->dbController().getPOSTransactionRepository().addPaymentEntry(std::move(entry));
        co_return true;
    } catch (const std::exception &exception) {
        logger.error(QString("Could not record an advance that the server has: ") + exception.what());
    }
    co_return false;
}
