/*
 * Offers the server's operations as typed methods, from master data and shifts to invoices,
 * customers, orders, payment entries and quotations. The usual path is to build a Query or a JSON
 * body, name the operation for the log and for the server, and let m_operations send it and read
 * the envelope's data into the result type. A version, where one is sent, goes in the query except
 * for two operations that carry it in the body. Only the quotation template goes through
 * m_fileClient, as a file.
 */
#include "server/pos_client.h"

#include "server/customers/customer_changes.h"
#include "server/invoices/draft_invoice.h"
#include "server/invoices/invoice_details.h"
#include "server/invoices/invoice_search.h"
#include "server/invoices/transaction_sync.h"
#include "server/items/item_stock.h"
#include "server/items/loss_of_sale.h"
#include "server/items/offers.h"
#include "server/master_data/master_data_pages.h"
#include "server/master_data/profile_fields.h"
#include "server/orders/order_changes.h"
#include "server/orders/order_details.h"
#include "server/orders/order_search.h"
#include "server/payment_entries/payment_entry_messages.h"
#include "server/quotations/quotation_details.h"
#include "server/quotations/quotation_search.h"
#include "server/quotations/quotation_transaction.h"
#include "server/shifts/shift_messages.h"

namespace {

// Two operations want their version in the body instead of the query.
Json withApiVersion(Json body, int version)
{
    // The body is a parameter taken by value, so the caller's own JSON stays unchanged; an
    // `api_version` already in it would be replaced.
    body["api_version"] = version;
    return body;
}

} // namespace

// m_operations gets a copy of the credentials and m_fileClient the moved original. Members are
// initialised in the order of their declaration, so m_operations must stay declared ahead of
// m_fileClient or it would copy what has been moved from.
POSClient::POSClient(ApiCalls &calls, Credentials credentials)
    : m_operations(calls, credentials, makeLogger("POSClient")), m_fileClient(calls, std::move(credentials))
{}

Task<ApiResult<MasterDataOut>> POSClient::getMasterData(const QString &deviceId, const QString &posProfile) const
{
    // The version, 19, is this operation's own and is not shared with the paged master data below,
    // which sends 6 or none.
    const Query query = Query().add("device", deviceId).add("pos_profile", posProfile).add("api_version", 19);
    return m_operations.get<MasterDataOut>({"getMasterData", "get_master_data", query});
}

Task<ApiResult<MasterItemDataOut>> POSClient::getMasterItemData(const QString &posProfile,
                                                                const std::optional<QString> &cursor) const
{
    // Pass no cursor on the first call: the `page` key is then left out of the query.
    const Query query = Query().add("pos_profile", posProfile).add("api_version", 6).addIfPresent("page", cursor);
    return m_operations.get<MasterItemDataOut>({"getMasterItemData", "get_item_master_data", query});
}

Task<ApiResult<MasterItemPriceOut>> POSClient::getMasterItemPriceData(const QString &posProfile,
                                                                      const std::optional<QString> &cursor) const
{
    // Pages as getMasterItemData does, but sends no version.
    const Query query = Query().add("pos_profile", posProfile).addIfPresent("page", cursor);
    return m_operations.get<MasterItemPriceOut>({"getMasterItemPriceData", "get_item_price_master_data", query});
}

Task<ApiResult<MasterTemplatesOut>> POSClient::getTemplateMasterData(const QString &posProfile,
                                                                     const std::optional<QString> &cursor) const
{
    const Query query = Query().add("pos_profile", posProfile).addIfPresent("page", cursor);
    return m_operations.get<MasterTemplatesOut>({"getTemplateMasterData", "get_template_master_data", query});
}

Task<ApiResult<MasterCustomerDataOut>> POSClient::getMasterCustomerData(const QString &posProfile,
                                                                        const std::optional<QString> &cursor) const
{
    const Query query = Query().add("pos_profile", posProfile).addIfPresent("page", cursor);
    return m_operations.get<MasterCustomerDataOut>({"getMasterCustomerData", "get_customer_master_data", query});
}

Task<ApiResult<POSProfileListOut>> POSClient::getProfiles() const
{
    // Needs no profile, so it can be called before one is chosen.
    return m_operations.get<POSProfileListOut>({"getProfiles", "get_profiles", apiVersion(3)});
}

Task<ApiResult<OpenShiftOut>> POSClient::openShift(const OpenShiftIn &shift) const
{
    // Neither a version nor any other parameter is sent: with an empty query, resolve adds no `?`
    // to the address.
    return m_operations.post<OpenShiftOut>({"openShift", "open_shift"}, toJson(shift));
}

Task<ApiResult<POSCloseShiftOutputModel>> POSClient::closeShift(const POSCloseShiftInputModel &shift) const
{
    return m_operations.post<POSCloseShiftOutputModel>({"closeShift", "close_shift", apiVersion(4)}, toJson(shift));
}

Task<ApiResult<DraftInvoiceOut>> POSClient::createDraftInvoice(const ValidateTransactionIn &transaction,
                                                               std::chrono::milliseconds timeout) const
{
    // The operation is spelled out up to its fourth member to set the timeout, which replaces
    // operationTimeout. The empty braces are the query, left empty because this operation wants
    // its version, 18, in the body.
    return m_operations.post<DraftInvoiceOut>(
        {"createDraftInvoice", "create_update_validate_draft_invoice", {}, timeout},
        withApiVersion(toJson(transaction), 18));
}

Task<ApiResult<Json>> POSClient::syncTransactions(const std::vector<SyncTransactionsIn> &batch) const
{
    // The whole batch is one request with a single ApiResult, so a failure applies to the call and
    // not to one transaction. `await_validation` is fixed to false whoever calls.
    const Json body{{"await_validation", false}, {"transactions", toJson(batch)}};
    // Json as the type hands over the envelope's data as it is, with no struct behind it. The data
    // must still be there: an answer without it ends as an unexpected response.
    return m_operations.post<Json>({"syncTransactions", "sync_transactions", apiVersion(2)}, body);
}

Task<ApiResult<InvoiceDetailsOut>> POSClient::getInvoiceDetails(const QString &invoiceId) const
{
    const Query query = Query().add("invoice", invoiceId).add("api_version", 13);
    return m_operations.get<InvoiceDetailsOut>({"getInvoiceDetails", "get_invoice_details", query});
}

Task<ApiResult<SearchInvoicesOut>> POSClient::searchInvoices(int offset, const QString &posProfile,
                                                             const QString &search,
                                                             const InvoiceSearchFilter &filter) const
{
    // This query is not const, because the filter adds its own parameters to the one that already
    // holds the offset, profile and search text.
    Query query = documentSearchQuery(7, offset, posProfile, search);
    filter.addTo(query);
    return m_operations.get<SearchInvoicesOut>({"searchInvoices", "search_invoices", query});
}

Task<ApiResult<ItemListStockOut>> POSClient::getStockItemsAvailability(const QStringList &itemCodes,
                                                                       const QString &posProfile,
                                                                       const QString &requestedType) const
{
    // The codes go in a body, so this lookup is a POST and a long list does not lengthen the
    // address.
    const Json body{{"pos_profile", posProfile}, {"items", toJson(itemCodes)}, {"requested_type", requestedType}};
    return m_operations.post<ItemListStockOut>({"getStockItemsAvailability", "get_item_stock", apiVersion(3)}, body);
}

Task<ApiResult<ItemQuickInfoOut>> POSClient::getItemQuickInfo(const QStringList &itemCodes,
                                                              const QString &posProfile) const
{
    // The same body as for the stock, but without `requested_type`.
    const Json body{{"pos_profile", posProfile}, {"items", toJson(itemCodes)}};
    return m_operations.post<ItemQuickInfoOut>({"getItemQuickInfo", "get_item_quick_info", apiVersion(3)}, body);
}

Task<ApiResult<ItemOffersOut>> POSClient::getItemOffers(const QString &itemCode, const QString &posProfile) const
{
    const Query query = Query().add("pos_profile", posProfile).add("item_code", itemCode);
    return m_operations.get<ItemOffersOut>({"getItemOffers", "get_offer_by_item", query});
}

Task<ApiResult<Json>> POSClient::updateOfferStatus(const ApplyOfferInputModel &offer, bool apply) const
{
    // One method serves both directions: `apply` chooses only the server's operation, and the body
    // is the same. The log shows updateOfferStatus in either case, so that name does not tell them
    // apart.
    return m_operations.post<Json>({"updateOfferStatus", apply ? "apply_offer" : "unapply_offer", apiVersion(2)},
                                   toJson(offer));
}

Task<ApiResult<PickingLocationOut>> POSClient::getItemPickingLocations(const QString &itemCode, int offset,
                                                                       const QString &posProfile) const
{
    // `count` is fixed to searchPageSize, so a caller moves through the list by changing the
    // offset alone.
    const Query query = Query::forSearch()
                            .add("pos_profile_id", posProfile)
                            .add("item_code", itemCode)
                            .add("offset", offset)
                            .add("count", searchPageSize);
    return m_operations.get<PickingLocationOut>({"getItemPickingLocations", "get_item_picking_locations", query});
}

Task<ApiResult<PickingLocationOut>> POSClient::searchPickingLocations(int offset, const QString &posProfile,
                                                                      const QString &search) const
{
    // The profile's key is `pos_profile` here and `pos_profile_id` in getItemPickingLocations,
    // although both answers are read as PickingLocationOut. An empty search text is left out.
    const Query query = Query::forSearch()
                            .add("pos_profile", posProfile)
                            .add("offset", offset)
                            .add("count", searchPageSize)
                            .addIfNotEmpty("search", search);
    return m_operations.get<PickingLocationOut>({"getItemPickingLocations", "search_picking_locations", query});
}

Task<ApiResult<LossOfSalesReasonsOut>> POSClient::getLostOfSalesReasons() const
{
    return m_operations.get<LossOfSalesReasonsOut>({"getLostOfSalesReasons", "get_loss_of_sale_reasons"});
}

Task<ApiResult<Json>> POSClient::createLossOfSale(const LossOfSaleIn &loss) const
{
    return m_operations.post<Json>({"createLossOfSale", "create_loss_of_sale", apiVersion(4)}, toJson(loss));
}

Task<ApiResult<CreateCustomerOut>> POSClient::createCustomer(const CreateCustomerIn &customer) const
{
    // Creating gives a typed CreateCustomerOut, whereas updateCustomer returns the data as plain
    // Json.
    return m_operations.post<CreateCustomerOut>({"createCustomer", "create_customer"}, toJson(customer));
}

Task<ApiResult<Json>> POSClient::updateCustomer(const UpdateCustomerIn &customer) const
{
    return m_operations.post<Json>({"updateCustomer", "update_customer", apiVersion(2)}, toJson(customer));
}

Task<ApiResult<POSCustomerBalance>> POSClient::getCustomerBalance(const QString &customerId,
                                                                  const QString &posProfile) const
{
    const Query query = Query().add("customer", customerId).add("pos_profile", posProfile).add("api_version", 2);
    return m_operations.get<POSCustomerBalance>({"getCustomerBalance", "get_customer_balance", query});
}

Task<ApiResult<TitledItem>> POSClient::createCustomerAddress(const CustomerAddressInputModel &address) const
{
    return m_operations.post<TitledItem>({"createCustomerAddress", "add_customer_address", apiVersion(2)},
                                         toJson(address));
}

Task<ApiResult<TitledItem>> POSClient::updateCustomerAddress(const UpdateCustomerAddressIn &address) const
{
    return m_operations.post<TitledItem>({"updateCustomerAddress", "update_customer_address"}, toJson(address));
}

Task<ApiResult<Json>> POSClient::deleteCustomerAddress(const QString &customerId, const QString &addressId) const
{
    // A DELETE goes out without a body, so the customer and the address to remove are both named
    // in the query.
    const Query query = Query().add("customer", customerId).add("address", addressId);
    return m_operations.remove<Json>({"deleteCustomerAddress", "delete_customer_address", query});
}

Task<ApiResult<Json>> POSClient::createCustomerEmail(const CustomerEmailIn &email) const
{
    return m_operations.post<Json>({"createCustomerEmail", "add_customer_email"}, toJson(email));
}

Task<ApiResult<Json>> POSClient::deleteCustomerEmail(const QString &customerId, const QString &email) const
{
    // An email has no id of its own here: its text, together with the customer, says which one to
    // remove. Phones work the same way below.
    const Query query = Query().add("customer", customerId).add("email", email);
    return m_operations.remove<Json>({"deleteCustomerEmail", "delete_customer_email", query});
}

Task<ApiResult<Json>> POSClient::createCustomerPhone(const CustomerPhoneIn &phone) const
{
    return m_operations.post<Json>({"createCustomerPhone", "add_customer_phone"}, toJson(phone));
}

Task<ApiResult<Json>> POSClient::deleteCustomerPhone(const QString &customerId, const QString &phone) const
{
    const Query query = Query().add("customer", customerId).add("phone", phone);
    return m_operations.remove<Json>({"deleteCustomerPhone", "delete_customer_phone", query});
}

Task<ApiResult<SearchOrdersOut>> POSClient::searchOrders(int offset, const QString &posProfile, const QString &search,
                                                         const OrderSearchFilter &filter) const
{
    // As in searchInvoices, the common part is built first and the filter then adds its own
    // parameters to it.
    Query query = documentSearchQuery(9, offset, posProfile, search);
    filter.addTo(query);
    return m_operations.get<SearchOrdersOut>({"searchOrders", "search_orders", query});
}

Task<ApiResult<OrderDetailsOut>> POSClient::getOrderDetails(const QString &orderId) const
{
    // OrderDetailsOut is not yet an Order: toOrder makes one from it, and needs the local items
    // and the profile's taxes for that.
    const Query query = Query().add("order", orderId).add("api_version", 10);
    return m_operations.get<OrderDetailsOut>({"getOrderDetails", "get_order_details", query});
}

Task<ApiResult<SubmitOrderOut>> POSClient::submitOrder(const SubmitOrderIn &order) const
{
    // SubmitOrderOut may come without `pdfs`, so a successful call does not mean that there is
    // something to print.
    return m_operations.post<SubmitOrderOut>({"submitOrder", "submit_order", apiVersion(1)}, toJson(order));
}

Task<ApiResult<Json>> POSClient::stopOrder(const StopOrderIn &order) const
{
    return m_operations.post<Json>({"submitOrder", "close_order", apiVersion(1)}, toJson(order));
}

Task<ApiResult<Json>> POSClient::payPrepayment(const PayPrepaymentIn &payment) const
{
    // The other operation with its version inside the body: the struct is turned into JSON first,
    // and `api_version` is then added as one more key.
    return m_operations.post<Json>({"payPrepayment", "pay_prepayment_request"}, withApiVersion(toJson(payment), 1));
}

Task<ApiResult<Json>> POSClient::sendOrderToCashier(const QString &orderId, const QString &shiftId) const
{
    const Json body{{"sales_order", orderId}, {"shift", shiftId}};
    return m_operations.post<Json>({"sendOrderToCashier", "send_order_to_cashier"}, body);
}

Task<ApiResult<POSPaymentEntryMasterData>> POSClient::getPaymentEntryMasterData(const QString &posProfile) const
{
    return m_operations.get<POSPaymentEntryMasterData>(
        {"getPaymentEntryMasterData", "get_payment_entry_master_data", Query().add("pos_profile", posProfile)});
}

Task<ApiResult<POSPaymentEntryReceipt>> POSClient::submitPaymentEntry(const SubmitPaymentEntryIn &entry) const
{
    // The entry goes in with its typed mode and date; toJson, by way of wireFields, makes the
    // texts that the server gets.
    return m_operations.post<POSPaymentEntryReceipt>({"submitPaymentEntry", "create_payment_entry"}, toJson(entry));
}

Task<ApiResult<SearchQuotationsOut>> POSClient::searchQuotations(int offset, const QString &posProfile,
                                                                 const QString &search) const
{
    // Quotations have no filter of their own, so the common search query is used as it comes.
    return m_operations.get<SearchQuotationsOut>(
        {"searchQuotations", "search_quotations", documentSearchQuery(2, offset, posProfile, search)});
}

Task<ApiResult<QuotationDetailsOut>> POSClient::getQuotationDetails(const QString &quotationId) const
{
    const Query query = Query().add("quotation_id", quotationId).add("api_version", 2);
    return m_operations.get<QuotationDetailsOut>({"getQuotationDetails", "get_quotation_details", query});
}

Task<ApiResult<QuotationTransactionOut>> POSClient::validateQuotation(const QuotationTransactionIn &quotation) const
{
    // Validation sends version 4 in the query while submitQuotation sends none, so the two are not
    // built alike.
    return m_operations.post<QuotationTransactionOut>({"validateQuotation", "validate_quotation", apiVersion(4)},
                                                      toJson(quotation));
}

Task<ApiResult<SubmitQuotationOut>> POSClient::submitQuotation(const SubmitQuotationIn &quotation) const
{
    return m_operations.post<SubmitQuotationOut>({"submitQuotation", "submit_quotation"}, toJson(quotation));
}

Task<ApiResult<QString>> POSClient::downloadQuotationItemsTemplate(const QString &directory) const
{
    // The one address that is relative, and so lies under the site's path.
    const QUrl address("api/method/kivo_pos.api.download_quotation_items_template?api_version=1");
    // m_operations is not used here, so the `kivo_pos.api.` prefix and the version, which other
    // methods get from resolve and apiVersion, are written out in the address. The file name is
    // fixed; `directory` is the caller's only choice.
    return m_fileClient.streamFile(address, directory, "quotation_template.csv");
}
