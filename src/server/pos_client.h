// The server's point-of-sale operations. A caller also includes the header of its subject's models.
#pragma once

#include "server/files/stream_file_client.h"
#include "server/operation_client.h"

// Gives the point of sale its calls to the server: request models go in by reference, and a Task
// comes back with an ApiResult that holds a model, a TitledItem, a path or plain Json. Some
// answers feed a later call, as the id from validateQuotation does for submitQuotation. The models
// are only named here, because an incomplete type may stand behind a reference or in the result
// type of a method that is merely declared. Code that uses a result needs the full type, so a
// change to one model need not recompile the users of other operations.
struct ApplyOfferInputModel;
struct CreateCustomerIn;
struct CreateCustomerOut;
struct CustomerAddressInputModel;
struct CustomerEmailIn;
struct CustomerPhoneIn;
struct DraftInvoiceOut;
struct InvoiceDetailsOut;
struct InvoiceSearchFilter;
struct ItemListStockOut;
struct ItemOffersOut;
struct ItemQuickInfoOut;
struct LossOfSaleIn;
struct LossOfSalesReasonsOut;
struct MasterCustomerDataOut;
struct MasterDataOut;
struct MasterItemDataOut;
struct MasterItemPriceOut;
struct MasterTemplatesOut;
struct OpenShiftIn;
struct OpenShiftOut;
struct OrderDetailsOut;
struct OrderSearchFilter;
struct POSCloseShiftInputModel;
struct POSCloseShiftOutputModel;
struct POSCustomerBalance;
struct POSPaymentEntryMasterData;
struct POSPaymentEntryReceipt;
struct POSProfileListOut;
struct PayPrepaymentIn;
struct PickingLocationOut;
struct QuotationDetailsOut;
struct QuotationTransactionIn;
struct QuotationTransactionOut;
struct SearchInvoicesOut;
struct SearchOrdersOut;
struct SearchQuotationsOut;
struct StopOrderIn;
struct SubmitOrderIn;
struct SubmitOrderOut;
struct SubmitPaymentEntryIn;
struct SubmitQuotationIn;
struct SubmitQuotationOut;
struct SyncTransactionsIn;
struct UpdateCustomerAddressIn;
struct UpdateCustomerIn;
struct ValidateTransactionIn;

// Shows the user nothing. A refusal is a failure; a call without a readable answer throws, so most go through
// ApiWrapper. The arguments are used up when a call returns, and its task may outlive the client.
class POSClient
{
public:
    // The credentials come by value, so the constructor owns its copy. Members are initialized in
    // the order of their declaration, m_operations before m_fileClient, whatever order an
    // initializer list shows. If both take the credentials, only the second may be given them by a
    // move.
    POSClient(ApiCalls &calls, Credentials credentials);

    // Master data. Without a cursor a list starts at its first page.
    Task<ApiResult<MasterDataOut>> getMasterData(const QString &deviceId, const QString &posProfile) const;
    // The cursor is optional rather than an empty string because the two differ:
    // Query::addIfPresent leaves out a missing value but still writes an empty one. Pass
    // std::nullopt to begin a list.
    Task<ApiResult<MasterItemDataOut>> getMasterItemData(const QString &posProfile,
                                                         const std::optional<QString> &cursor) const;
    Task<ApiResult<MasterItemPriceOut>> getMasterItemPriceData(const QString &posProfile,
                                                               const std::optional<QString> &cursor) const;
    Task<ApiResult<MasterTemplatesOut>> getTemplateMasterData(const QString &posProfile,
                                                              const std::optional<QString> &cursor) const;
    Task<ApiResult<MasterCustomerDataOut>> getMasterCustomerData(const QString &posProfile,
                                                                 const std::optional<QString> &cursor) const;

    // Shifts.
    Task<ApiResult<POSProfileListOut>> getProfiles() const;
    Task<ApiResult<OpenShiftOut>> openShift(const OpenShiftIn &shift) const;
    Task<ApiResult<POSCloseShiftOutputModel>> closeShift(const POSCloseShiftInputModel &shift) const;

    // Invoices.
    Task<ApiResult<DraftInvoiceOut>> createDraftInvoice(const ValidateTransactionIn &transaction,
                                                        std::chrono::milliseconds timeout = operationTimeout) const;
    // The whole batch shares one ApiResult, so its success or failure is that of the call.
    // Anything about a single transaction has to be read from the Json.
    Task<ApiResult<Json>> syncTransactions(const std::vector<SyncTransactionsIn> &batch) const;
    Task<ApiResult<InvoiceDetailsOut>> getInvoiceDetails(const QString &invoiceId) const;
    // The profile and the search text are both QString and stand side by side, so swapping them
    // compiles without a warning. The other searches keep this order too: offset, profile, search
    // text.
    Task<ApiResult<SearchInvoicesOut>> searchInvoices(int offset, const QString &posProfile, const QString &search,
                                                      const InvoiceSearchFilter &filter) const;

    // Items.
    Task<ApiResult<ItemListStockOut>> getStockItemsAvailability(const QStringList &itemCodes, const QString &posProfile,
                                                                const QString &requestedType) const;
    // Takes a list, so one call can cover several items; a single item is passed as a list of one
    // code. getItemOffers below takes exactly one code.
    Task<ApiResult<ItemQuickInfoOut>> getItemQuickInfo(const QStringList &itemCodes, const QString &posProfile) const;
    Task<ApiResult<ItemOffersOut>> getItemOffers(const QString &itemCode, const QString &posProfile) const;
    // The same model serves both directions, and only the flag tells applying an offer from
    // withdrawing it.
    Task<ApiResult<Json>> updateOfferStatus(const ApplyOfferInputModel &offer, bool apply) const;
    // Here the item code comes before the offset, while searchPickingLocations starts with the
    // offset. Both answer with the same model, so one reader can handle either result.
    Task<ApiResult<PickingLocationOut>> getItemPickingLocations(const QString &itemCode, int offset,
                                                                const QString &posProfile) const;
    Task<ApiResult<PickingLocationOut>> searchPickingLocations(int offset, const QString &posProfile,
                                                               const QString &search) const;
    Task<ApiResult<LossOfSalesReasonsOut>> getLostOfSalesReasons() const;
    Task<ApiResult<Json>> createLossOfSale(const LossOfSaleIn &loss) const;

    // Customers. An address comes back as its id and title.
    Task<ApiResult<CreateCustomerOut>> createCustomer(const CreateCustomerIn &customer) const;
    Task<ApiResult<Json>> updateCustomer(const UpdateCustomerIn &customer) const;
    Task<ApiResult<POSCustomerBalance>> getCustomerBalance(const QString &customerId, const QString &posProfile) const;
    Task<ApiResult<TitledItem>> createCustomerAddress(const CustomerAddressInputModel &address) const;
    Task<ApiResult<TitledItem>> updateCustomerAddress(const UpdateCustomerAddressIn &address) const;
    // An address is named by its id, the one createCustomerAddress hands back in its TitledItem,
    // together with its customer.
    Task<ApiResult<Json>> deleteCustomerAddress(const QString &customerId, const QString &addressId) const;
    Task<ApiResult<Json>> createCustomerEmail(const CustomerEmailIn &email) const;
    // An e-mail address is named by its own text, since no separate id is taken here. Phone
    // numbers are deleted in the same way.
    Task<ApiResult<Json>> deleteCustomerEmail(const QString &customerId, const QString &email) const;
    Task<ApiResult<Json>> createCustomerPhone(const CustomerPhoneIn &phone) const;
    Task<ApiResult<Json>> deleteCustomerPhone(const QString &customerId, const QString &phone) const;

    // Orders.
    Task<ApiResult<SearchOrdersOut>> searchOrders(int offset, const QString &posProfile, const QString &search,
                                                  const OrderSearchFilter &filter) const;
    Task<ApiResult<OrderDetailsOut>> getOrderDetails(const QString &orderId) const;
    Task<ApiResult<SubmitOrderOut>> submitOrder(const SubmitOrderIn &order) const;
    Task<ApiResult<Json>> stopOrder(const StopOrderIn &order) const;
    Task<ApiResult<Json>> payPrepayment(const PayPrepaymentIn &payment) const;
    // Both ids are QString, so the compiler cannot catch a swap: the order comes first, then the
    // shift.
    Task<ApiResult<Json>> sendOrderToCashier(const QString &orderId, const QString &shiftId) const;

    // Payment entries.
    Task<ApiResult<POSPaymentEntryMasterData>> getPaymentEntryMasterData(const QString &posProfile) const;
    Task<ApiResult<POSPaymentEntryReceipt>> submitPaymentEntry(const SubmitPaymentEntryIn &entry) const;

    // Quotations.
    Task<ApiResult<SearchQuotationsOut>> searchQuotations(int offset, const QString &posProfile,
                                                          const QString &search) const;
    // The answer becomes a sale through QuotationDetailsOut::toReturnInvoice, which needs the
    // local items and taxes as well.
    Task<ApiResult<QuotationDetailsOut>> getQuotationDetails(const QString &quotationId) const;
    // The first call goes without a quotation id and the answer carries one. Put that id into the
    // next QuotationTransactionIn, so that a changed cart updates the same quotation.
    Task<ApiResult<QuotationTransactionOut>> validateQuotation(const QuotationTransactionIn &quotation) const;
    // Sends the quotation's id and no lines, so a cart changed since the last validateQuotation
    // has to be validated again first, or the change is not part of what is submitted.
    Task<ApiResult<SubmitQuotationOut>> submitQuotation(const SubmitQuotationIn &quotation) const;
    // Gives the path of the saved file.
    Task<ApiResult<QString>> downloadQuotationItemsTemplate(const QString &directory) const;

private:
    // Every operation above is const and so sees this member as const; it can call only const
    // methods on it.
    OperationClient m_operations;
    StreamFileClient m_fileClient;
};
