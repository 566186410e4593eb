/*
 * Sends carts to the server as draft invoices and keeps the local transaction records in step with
 * the answers. A sale goes through newRecord, then createTransaction, which gives the record its
 * local id, and then submitTransaction, which needs that id. Submitting reuses validateTransaction
 * for the call and leaves the marking of the record to markByAnswer. The remaining methods read or
 * clean up stored data through the session's repositories. The helper coroutines get the session
 * or the repository by value, so they do not depend on the manager staying alive.
 */
#include "services/sale/pos_transaction_manager.h"

#include "core/lists.h"
#include "core/localizations.h"
#include "domain/shifts/shift_totals.h"
#include "services/session/pos_session.h"

namespace {

using DraftReply = Task<ApiResult<DraftInvoiceOut>>;

const Logger logger = makeLogger("Transaction Manager");

// The invoice stands whatever happens here. Calling the sale failed would have the cashier ring it up again.
Task<> recordBooking(std::shared_ptr<POSSession> session, QString localId, Task<> write)
{
    try {
        // The write arrives as a task and is awaited inside the try, so what it throws ends here
        // and the caller still gets the server's reply.
        co_await write;
    } catch (const std::exception &exception) {
        logger.error("Could not record that the server has " + localId + ": " + exception.what());
        // C++ allows no co_await in a catch block, so the dialog runs as a task of its own. The
        // reply therefore does not wait for the cashier to close it.
        startTask(discardResult(session->prompts().showErrorDialog(valueOf("sale_booked_but_not_recorded"),
                                                                   {.details = exception.what()})));
    }
}

// Waits for the server and then settles the local record. A failure marks the submission as
// failed. An answer that needs no approval marks the record as synced. If approval is needed but
// was not requested, nothing is written and the draft stays as it was. If it was requested,
// `pending` chooses between marking the record and deleting it.
DraftReply markByAnswer(std::shared_ptr<POSSession> session, QString localId, DraftReply submission,
                        bool isApprovalRequested, WhileAwaitingApproval pending)
{
    // Read before the wait, so the marks carry the time at which waiting began and not the time of
    // the answer, which can be many seconds later.
    const QDateTime startedAt = session->clock().now();
    auto reply = co_await std::move(submission);
    const auto repository = session->dbController().getPOSTransactionRepository();
    const bool needsApproval = reply && reply->data.approval.requiresApproval;

    // This write is not wrapped in recordBooking: there is no booked invoice to protect, so a
    // database error here goes to the caller.
    if (!reply)
        co_await repository.markSubmissionFailed(localId, startedAt);
    else if (!needsApproval || (isApprovalRequested && pending == WhileAwaitingApproval::Keep))
        co_await recordBooking(session, localId, repository.markSyncedOrSubmitted({localId}, startedAt));
    else if (isApprovalRequested)
        co_await recordBooking(session, localId, discardResult(repository.deleteDraftTransaction(localId)));
    co_return reply;
}

// Takes the repository and the pending shift query by value, so the manager that started it may be
// gone before it ends.
Task<double> expectedCash(POSTransactionRepository repository, Task<std::optional<POSOpenShift>> openShift)
{
    const auto shift = co_await openShift;
    if (!shift)
        co_return 0.0;
    // The method is looked up among those stored with the shift, not in the session's current
    // profile, and is matched by its id.
    const auto cash = std::ranges::find(shift->profile.paymentMethods, cashPaymentName, &POSShiftAmount::id);
    if (cash == shift->profile.paymentMethods.end())
        co_return 0.0;
    auto transactions = co_await repository.getShiftTransactions(shift->id);
    // A held sale has taken no money yet, whatever payments were typed before it was put aside.
    std::erase_if(transactions, [](const POSTransaction &transaction) { return transaction.isHeld; });
    const auto entries = co_await repository.getShiftPaymentEntries(shift->id);
    co_return calculateTotalInShiftForPaymentMethod(*cash, entries, transactions).expectedClosingAmount.amount();
}

} // namespace

std::vector<InvoicePayment> toInvoicePayments(const std::vector<POSPaymentMethod> &methods)
{
    return mapL(methods, [](const POSPaymentMethod &method) { return InvoicePayment{method.id, method.amount}; });
}

// This is no coroutine: the body is filled before the function returns, so the cart and the
// request are not read again once the caller has the task. The change is what was paid less the
// grand total, with its sign: payments of 50 and 70 on a total of 100 give 20, and 80 alone gives
// -20.
DraftReply POSTransactionManager::validateTransaction(const POSCart &cart, const TransactionRequest &request) const
{
    const POSProfileData &profile = m_session->profileData();
    ValidateTransactionIn body{
        .localId = request.localId,
        .invoice = request.invoiceId,
        .openShift = m_session->openShift().id,
        .deviceId = m_session->deviceId(),
        .timestamp = m_session->clock().now(),
        .changeAmount = Money(sumOf(request.payments, &InvoicePayment::paidAmount) - cart.grandTotal()).amount(),
        .currency = profile.currency.id,
        .customer = request.customerId,
        .bypassGrandTotalDiscountValidations = profile.allowSupervisorToBypassInvoiceGrandTotalDiscount,
        .grandTotalDiscountPercentage = cart.discountPercent(),
        .grandTotalDiscountValue = cart.discountValue(),
        .returnedInvoiceId = request.returnedInvoiceId,
        .isReturn = request.isReturn,
        .items =
            mapL(cart.lines(), [](const CartLinePtr &line) { return ValidateTransactionItemIn::fromCartLine(*line); }),
        .payments = request.payments,
        .isSubmit = request.isSubmit,
        .isReadyToPay = request.isReadyToPay,
        .dueDate = request.dueDate.transform([](QDate date) { return date.toString(Qt::ISODate); }),
        .salesOrder = request.orderId,
        .returnReason = request.returnReason,
        .requestPrepayment = request.requestPrepayment,
        .requestApproval = request.requestApproval,
        .isCreditFacility = request.isCreditFacility};
    // The body takes a list, but a request names at most one sales person.
    if (request.salesPersonId)
        body.salesPersons.push_back({.id = *request.salesPersonId});
    return m_session->api().callApi(m_session->client().createDraftInvoice(body, request.timeout));
}

POSTransaction POSTransactionManager::newRecord(TransactionType type, const POSCart &cart, const TitledItem &customer,
                                                const std::vector<POSPaymentMethod> &payments) const
{
    const POSProfileData &profile = m_session->profileData();
    // The record holds sizes without a sign, and its transaction type tells the kind. A cart total
    // of -100 is stored as 100, and payments of 120 against it give a change of 20.
    // validateTransaction sends its change with the sign instead.
    const double grandTotal = std::abs(cart.grandTotal());
    return {
        .transactionType = type,
        .shiftId = m_session->openShift().id,
        .userId = m_session->userId(),
        .deviceId = m_session->deviceId(),
        .deviceName = profile.deviceName,
        .timestamp = m_session->clock().now(),
        .currency = profile.currency,
        .grandTotal = grandTotal,
        .changeAmount = Money(std::abs(sumOf(payments, &POSPaymentMethod::amount) - grandTotal)).amount(),
        .customer = customer,
        .payments =
            mapL(payments,
                 [](const POSPaymentMethod &method) { return POSPayment{{method.id, method.title}, method.amount}; }),
        .items = mapL(cart.lines(), [](const CartLinePtr &line) { return POSTransactionItem::fromTableItem(*line); }),
        .forceOnline = profile.forceOnlineMode,
        .grandTotalDiscountPercentage = cart.discountPercent(),
        .grandTotalDiscountValue = cart.discountValue(),
        .bypassGrandTotalDiscountValidations = profile.allowSupervisorToBypassInvoiceGrandTotalDiscount};
}

Task<POSTransaction> POSTransactionManager::createTransaction(POSTransaction record, StoreAs marks) const
{
    return transactions().createTransaction(std::move(record), marks);
}

DraftReply POSTransactionManager::submitTransaction(const POSTransaction &record, const POSCart &cart,
                                                    TransactionRequest request, WhileAwaitingApproval pending) const
{
    // Throws std::bad_optional_access for a record without a local id, so pass the record that
    // createTransaction gave back and not the one from newRecord.
    const QString localId = record.transactionId.value();
    request.localId = localId;
    request.invoiceId = record.serverId;
    request.customerId = record.customer.id;
    request.isReturn = record.isReturn();
    // The payments come from the record, while the lines, the total and the discounts are still
    // read from the cart. The cart must therefore be the one that the record was made from.
    request.payments = mapL(record.payments, [](const POSPayment &payment) {
        return InvoicePayment{payment.paymentMethod.id, payment.paidAmount};
    });
    request.isSubmit = true;
    request.isReadyToPay = true;
    request.timeout = draftInvoiceTimeout;
    // validateTransaction has read the cart by the time markByAnswer gets its task, so the cart
    // may be cleared as soon as this method returns.
    return markByAnswer(m_session, localId, validateTransaction(cart, request), request.requestApproval, pending);
}

Task<> POSTransactionManager::deleteDraftTransactions(bool clearHeld) const
{
    return transactions().deleteDraftTransactions(clearHeld);
}

// The limit is the same one that getActiveHeldTransactions and getNumActiveHeldTransactions pass
// on, so all three work with one holding time.
Task<> POSTransactionManager::deleteExpiredHeldTransactions() const
{
    return transactions().deleteExpiredHeldTransactions(holdingMinutes());
}

Task<ValidationError> POSTransactionManager::deleteHeldTransaction(QString transactionId) const
{
    return transactions().deleteHeldTransaction(std::move(transactionId));
}

Task<std::vector<POSTransaction>> POSTransactionManager::getActiveHeldTransactions() const
{
    return transactions().getActiveHeldTransactions(holdingMinutes());
}

Task<int> POSTransactionManager::getNumActiveHeldTransactions() const
{
    return transactions().getNumActiveHeldTransactions(holdingMinutes());
}

Task<std::vector<TitledItem>> POSTransactionManager::getSalesPersons() const
{
    return m_session->dbController().getPOSProfileRepository().getSalesPersons();
}

Task<std::optional<POSOpenShift>> POSTransactionManager::getOpenShift() const
{
    // Asks the database for the shift of the signed-in user, whereas validateTransaction and
    // newRecord use the shift that the session holds.
    return m_session->dbController().getPOSShiftRepository().getOpenShift(m_session->userId());
}

Task<double> POSTransactionManager::getCurrentTotalCashAmountInShift() const
{
    return expectedCash(transactions(), getOpenShift());
}

POSTransactionRepository POSTransactionManager::transactions() const
{
    return m_session->dbController().getPOSTransactionRepository();
}

// Read from the profile at each call, so no copy of the limit is kept here.
int POSTransactionManager::holdingMinutes() const
{
    return m_session->profileData().maximumTransactionHoldingTimeMinutes;
}
