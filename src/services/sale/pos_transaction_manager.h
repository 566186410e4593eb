// Has the server price and book a cart, and keeps this device's records of its sales and returns.
#pragma once

#include "domain/shifts/shift_models.h"
#include "server/api_calls.h"
#include "server/api_result.h"
#include "server/invoices/draft_invoice.h"
#include "storage/transactions/transaction_repository.h"

class POSCart;
class POSSession;
struct POSPaymentMethod;

// For calls that the server may take long over: the sales screen's validations, and every submission.
inline constexpr std::chrono::milliseconds draftInvoiceTimeout = 30s;

// What a screen says about its cart. The shift, the currency, the device and the bypass flag are the session's.
struct TransactionRequest
{
    QString customerId;
    // The server's draft from the cart's last validation.
    std::optional<QString> invoiceId;
    bool isReturn = false;
    // The sold invoice that a return gives back.
    std::optional<QString> returnedInvoiceId;
    std::optional<QString> returnReason;
    std::vector<InvoicePayment> payments;
    bool isSubmit = false;
    bool isReadyToPay = false;
    std::optional<QString> localId;
    // The sales order that is being paid.
    std::optional<QString> orderId;
    std::optional<QString> salesPersonId;
    std::optional<QDate> dueDate;
    bool isCreditFacility = false;
    bool requestApproval = false;
    bool requestPrepayment = false;
    std::chrono::milliseconds timeout = operationTimeout;
};

// Every method with its entered amount, also those at 0.
std::vector<InvoicePayment> toInvoicePayments(const std::vector<POSPaymentMethod> &methods);

// What becomes of a record whose invoice the server has passed on to an approver.
enum class WhileAwaitingApproval {
    // Marked as synced, until the record of its payment replaces it.
    Keep,
    // Deleted, which undoes its change of the stock.
    Discard
};

// A cheap value. Its tasks refer neither to it nor to their arguments, so a cart may change while the server works.
// Errors of the database are thrown; those of the server and the network are failures.
class POSTransactionManager
{
public:
    explicit POSTransactionManager(std::shared_ptr<POSSession> session) : m_session(std::move(session)) {}

    // One call to the server. Nothing is stored.
    Task<ApiResult<DraftInvoiceOut>> validateTransaction(const POSCart &cart, const TransactionRequest &request) const;

    // The cart as a record of this user, shift, device and moment. The caller adds what only its screen knows: the
    // server id, the notes, the held mark, the sales person, the due date.
    POSTransaction newRecord(TransactionType type, const POSCart &cart, const TitledItem &customer,
                             const std::vector<POSPaymentMethod> &payments) const;

    // The record, its marks and its change of the stock are one write. It comes back with its local id.
    Task<POSTransaction> createTransaction(POSTransaction record, StoreAs marks = StoreAs::Draft) const;

    // Submits a stored draft as ready to pay, and has marked it by the time it ends. The ids, the customer, the kind
    // and the payments are the record's, whatever the request says, so that a retry is the same sale.
    // A failure leaves a draft that may be submitted again. So does an answer that requires an approval which was not
    // requested.
    Task<ApiResult<DraftInvoiceOut>>
    submitTransaction(const POSTransaction &record, const POSCart &cart, TransactionRequest request = {},
                      WhileAwaitingApproval pending = WhileAwaitingApproval::Keep) const;

    // These give the stock back.
    Task<> deleteDraftTransactions(bool clearHeld = false) const;
    Task<> deleteExpiredHeldTransactions() const;
    Task<ValidationError> deleteHeldTransaction(QString transactionId) const;

    // Those within the profile's holding time, newest first.
    Task<std::vector<POSTransaction>> getActiveHeldTransactions() const;
    Task<int> getNumActiveHeldTransactions() const;

    Task<std::vector<TitledItem>> getSalesPersons() const;
    Task<std::optional<POSOpenShift>> getOpenShift() const;

    // The cash that the drawer should hold now. 0 without an open shift or a "Cash" method.
    Task<double> getCurrentTotalCashAmountInShift() const;

private:
    POSTransactionRepository transactions() const;
    int holdingMinutes() const;

    std::shared_ptr<POSSession> m_session;
};
