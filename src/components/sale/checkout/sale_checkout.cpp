/*
 * Carries a paid sale through its checks into the local record, and from there to the server or
 * the sync queue. Online, the record is stored as a draft and then submitted; offline, it is
 * queued and marked as submitted at once. A booked or queued sale ends in the same closing steps,
 * which update stock and balance and print. The state of the sale ties the steps together: it must
 * be marked as created before it is sent, since sending reads the stored record, and as submitted
 * before the closing steps, which read the submitted state.
 */
#include "components/sale/checkout/sale_checkout.h"

#include "components/sale/checkout/checkout_checks.h"
#include "components/sale/checkout/sale_printing.h"
#include "components/sale/sale_details.h"
#include "components/sale/sale_lock.h"
#include "core/lists.h"
#include "core/localizations.h"
#include "services/items/item_service.h"
#include "services/sale/pos_transaction_manager.h"
#include "services/session/pos_session.h"
#include "services/sync/pos_sync_transaction_controller.h"

#include <QScopeGuard>

namespace {

const Logger logger = makeLogger("SalesTransactionController");

// The sale stands by now, and its customer is waiting for the receipt.
Task<> loggingFailure(Task<> step)
{
    // Catching the exception here keeps a failed stock, balance or download step from stopping the
    // printing that comes after it.
    try {
        co_await step;
    } catch (const std::exception &exception) {
        logger.error(QString("A step after the submission failed: ") + exception.what());
    }
}

} // namespace

Task<> SaleCheckout::createTransaction()
{
    // The pointer is kept across the waits below, so that each step works on this sale even if the
    // context has moved on to another.
    const auto sale = m_context.sale();
    const SaleLock lock(m_context);
    // Nothing is stored yet, so a screen that was closed during a dialog leaves no record behind.
    if (!co_await passesChecks(sale) || m_context.isClosed())
        co_return;

    // An online sale stays a draft until the server has answered, so after a failed submission
    // submitTransaction can send the same record without storing a second one.
    const StoreAs marks = sale->isOnline ? StoreAs::Draft : StoreAs::Queued;
    sale->markCreated(co_await m_context.transactionManager().createTransaction(recordOf(*sale), marks));
    if (sale->isOnline) {
        co_await submit(sale);
        co_return;
    }
    sale->markSubmitted();
    m_sync.refresh();
    co_await finish(sale);
}

Task<> SaleCheckout::submitTransaction()
{
    const SaleLock lock(m_context);
    co_await submit(m_context.sale());
}

Task<> SaleCheckout::printReceipt()
{
    const SaleLock lock(m_context);
    co_await m_printing.printReceiptAgain(m_context.sale());
}

// The first failure ends the checks. The limits come last because they may ask for a supervisor's
// code, which is then never requested for a sale that fails on its customer, payments or sales
// person.
Task<bool> SaleCheckout::passesChecks(SalePtr sale) const
{
    if (!sale->isOnline && m_context.profile().forceOnlineMode) {
        m_context.prompts().showNoInternetConnectionPopup();
        co_return false;
    }
    // An upload cannot name the server's document, which would stay payable.
    const bool paysDocument = m_context.cashier().orderId || m_context.isReadOnly();
    if (paysDocument && !m_context.onlineOnlyGuard(valueOf("document_checkout_online_only")))
        co_return false;
    if (!m_context.validateCustomer())
        co_return false;
    auto error = checkPayments(*sale, m_context.transactionType);
    if (!error && !m_details.validateSalesPerson())
        co_return false;
    if (!error)
        error = co_await checkLimits(sale, m_context.transactionType, &m_context.rights);
    if (error)
        m_context.prompts().showErrorDialog(*error);
    co_return !error;
}

POSTransaction SaleCheckout::recordOf(const SalesTransactionViewModel &sale) const
{
    POSTransaction record = m_context.newRecord(sale);
    // A sale that was held online has a draft invoice, which the upload will not be.
    if (!sale.isOnline)
        record.serverId.reset();
    record.notes = m_details.notes();
    record.needsReview = m_details.needsReview();
    record.dueDate = m_details.dueDateText();
    record.salesPerson = m_details.selectedSalesPerson();
    return record;
}

Task<> SaleCheckout::submit(SalePtr sale)
{
    m_sync.pause();
    // The guard resumes the sync on every way out, an exception included. As finish is awaited
    // inside this scope, the pause also covers the printing.
    const auto resumeSync = qScopeGuard([this] { m_sync.resume(); });
    const Outcome outcome = co_await book(sale);
    if (outcome == Outcome::Booked) {
        co_await finish(sale);
    } else if (outcome == Outcome::AwaitsApproval) {
        // A sale that awaits approval gets no receipt. A failed stock update is only logged, so
        // that the screen still moves on to a new sale.
        co_await loggingFailure(updateStock(sale));
        m_context.startAfresh();
    }
}

// Turns the server's answers into an outcome. A return asks for approval with its first request
// and counts as booked once that succeeds, with any warning merely shown. Another sale first goes
// out without asking; if the server wants approval and the cashier proceeds, it is sent again with
// the request. If the second answer no longer requires approval, the outcome is Booked, and if the
// cashier cancels, it is StillDraft.
Task<SaleCheckout::Outcome> SaleCheckout::book(SalePtr sale) const
{
    const bool isReturn = m_context.isReturn();
    const auto answer = co_await send(sale, isReturn);
    if (!answer)
        co_return Outcome::StillDraft;

    const QString warning = answer->data.approval.warningMessage.value_or(QString());
    if (isReturn && !warning.isEmpty() && !m_context.isClosed())
        co_await m_context.prompts().showErrorDialog(warning);
    if (isReturn || !answer->data.approval.requiresApproval)
        co_return Outcome::Booked;

    // A resend that fails comes back to this question with the same warning, until the cashier
    // cancels or the screen closes.
    while (!m_context.isClosed()
           && co_await m_context.prompts().confirm(warning, valueOf("proceed"), valueOf("cancel"))) {
        // The reason may have gone away since, and then the server has booked the sale after all.
        if (const auto request = co_await send(sale, true))
            co_return request->data.approval.requiresApproval ? Outcome::AwaitsApproval : Outcome::Booked;
    }
    co_return Outcome::StillDraft;
}

// The record and the state have their marks before any dialog opens.
Task<ApiResult<DraftInvoiceOut>> SaleCheckout::send(SalePtr sale, bool requestApproval) const
{
    // The sale must be in its created state here. The record is copied, so it does not depend on
    // that state during the request.
    const POSTransaction record = sale->stateAs<TransactionCreatedState>()->transaction;
    auto reply = co_await m_context.transactionManager().submitTransaction(
        record, sale->cart,
        {.orderId = m_context.cashier().orderToPay(),
         .salesPersonId = record.salesPerson.transform([](const TitledItem &person) { return person.id; }),
         .dueDate = QDate::fromString(record.dueDate.value(), Qt::ISODate),
         .requestApproval = requestApproval});
    // A sale sent with an approval request is marked even while approval is pending, because the
    // server has it by then. Without the request, a required approval leaves it as created, ready
    // to be sent again.
    if (reply && (requestApproval || !reply->data.approval.requiresApproval))
        sale->markSubmitted(std::make_shared<const DraftInvoiceOut>(reply->data));
    if (!reply && !reply.error().message.isEmpty() && !m_context.isClosed())
        co_await m_context.prompts().showErrorDialog(reply.error().message);
    co_return reply;
}

Task<> SaleCheckout::finish(SalePtr sale)
{
    if (m_context.isClosed())
        co_return;
    // Side by side, and the receipt waits only for what is printed on it.
    auto stock = loggingFailure(updateStock(sale));
    auto balance = loggingFailure(updateBalance(sale));
    co_await loggingFailure(m_printing.downloadDocuments(sale));
    // Without the server's PDF the receipt is built from the transaction, whose balanceAfter is
    // set by updateBalance, so printing has to wait for it. With the PDF, the balance can finish
    // on its own.
    if (!sale->stateAs<TransactionSubmittedState>()->invoicePdfPath)
        co_await balance;
    else
        m_context.start(std::move(balance));
    m_context.start(std::move(stock));
    if (!m_context.isClosed())
        co_await m_printing.printDocuments(sale);
}

Task<> SaleCheckout::updateStock(SalePtr sale) const
{
    const auto updated = co_await m_context.itemService->updateItemStock(
        mapL(sale->cart.lines(), [](const CartLinePtr &line) { return POSItem(*line); }));
    if (!updated && !m_context.isClosed())
        m_context.prompts().showSnackbar(valueOf("stock_update_failed"), updated.error());
    // This is emitted after a failed update too, so listeners hear of the sale either way.
    emit m_context.stockChanged();
}

Task<> SaleCheckout::updateBalance(SalePtr sale) const
{
    if (sale->isOnline) {
        const double owed = co_await m_context.customerService.getCustomerBalance(sale->selectedCustomerId());
        sale->editSubmitted([owed](auto &state) { state.transaction.balanceAfter = owed; });
    }
    // The open sale may have changed during the request above, and the refresh is then left out.
    if (sale == m_context.sale())
        co_await m_context.customerService.updateCustomerBalanceAfterTransaction();
}
