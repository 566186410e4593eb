/*
 * Takes a return through storing, submitting and, if it is given up, deleting its draft. create()
 * runs the checks and moves the shared transaction to its created state, from which submit() and
 * discard() read the record. So neither of them may run before create() has succeeded. submit()
 * marks the transaction as submitted when the server asks for no approval.
 */
#include "screens/returns/invoice/return_checkout.h"

#include "components/sale/checkout/checkout_checks.h"
#include "core/localizations.h"
#include "screens/returns/invoice/return_context.h"
#include "screens/returns/invoice/return_reason.h"
#include "screens/returns/invoice/return_refund.h"
#include "services/rights/rights_checker.h"
#include "services/sale/pos_transaction_manager.h"
#include "services/session/pos_session.h"
#include "storage/transactions/transaction_repository.h"

Task<bool> ReturnCheckout::create()
{
    // The checks may wait for the cashier, so the screen can have been closed by the time they
    // pass.
    if (!co_await passesChecks() || m_context.isClosed())
        co_return false;
    m_context.transaction->markCreated(
        co_await POSTransactionManager(m_context.session).createTransaction(newRecord()));
    co_return true;
}

Task<ReturnCheckout::Outcome> ReturnCheckout::submit()
{
    const auto transaction = m_context.transaction;
    // If the opened invoice names an invoice it was made against, that id goes to the server. An
    // invoice 7 made against 5 sends 5, and one without such a reference sends 7.
    auto reply =
        co_await POSTransactionManager(m_context.session)
            .submitTransaction(transaction->stateAs<TransactionCreatedState>()->transaction, transaction->cart,
                               {.returnedInvoiceId = m_context.invoice.returnAgainst.value_or(m_context.invoice.id),
                                .returnReason = m_reason.value(),
                                .requestApproval = true},
                               WhileAwaitingApproval::Discard);
    // The transaction stays in its created state here, which is what lets submit() run again.
    if (!reply) {
        m_context.showError(reply.error().message);
        co_return Outcome::Failed;
    }
    if (!reply->data.approval.requiresApproval) {
        transaction->markSubmitted(std::make_shared<const DraftInvoiceOut>(std::move(reply->data)));
        co_return Outcome::Booked;
    }
    // The message box waits for the cashier, so it is skipped on a closed screen, but the outcome
    // is the same either way.
    const QString warning = reply->data.approval.warningMessage.value_or(QString());
    if (!m_context.isClosed()) {
        co_await m_context.prompts().showErrorDialog(warning.isEmpty() ? valueOf("return_sent_for_approval") : warning,
                                                     {.barrierDismissible = false});
    }
    co_return Outcome::AwaitsApproval;
}

Task<> ReturnCheckout::discard() const
{
    const POSTransaction &record = m_context.transaction->stateAs<TransactionCreatedState>()->transaction;
    co_await m_context.session->dbController().getPOSTransactionRepository().deleteDraftTransaction(
        record.transactionId.value());
}

Task<bool> ReturnCheckout::passesChecks()
{
    // The rights check is awaited only when a restricted item is in the return.
    if (hasRestrictedItem(*m_context.transaction) && !co_await m_rights.checkTOTPFeature(AppFeatures::exceedLimits)) {
        m_context.prompts().showToast(valueOf("returning_item_is_restricted"));
        co_return false;
    }
    // The first check that fails ends the sequence, so the cashier sees one complaint at a time.
    // The drawer comes last because its total has to be awaited.
    if (!m_refund.checkAmounts() || !m_reason.check())
        co_return false;
    co_return co_await m_refund.checkDrawer();
}

POSTransaction ReturnCheckout::newRecord() const
{
    const SalesTransactionViewModel &transaction = *m_context.transaction;
    const POSCustomer &customer = m_context.invoice.customer;
    POSTransaction record = POSTransactionManager(m_context.session)
                                .newRecord(TransactionType::Returns, transaction.cart, {customer.id, customer.title},
                                           transaction.payments());
    record.serverId = *transaction.invoiceId;
    // This is the opened invoice itself, whereas submit() prefers the one it was made against.
    record.returnedInvoiceId = m_context.invoice.id;
    record.changeAmount = Money(transaction.totalPaidAmount() - transaction.cart.grandTotal()).amount();
    record.forceOnline = true;
    record.grandTotalDiscountPercentage = 0;
    record.grandTotalDiscountValue = 0;
    return record;
}
