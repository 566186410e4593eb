/*
 * Replaces the open sale with a document fetched from the server. Both kinds pass through load(),
 * which clears the sale, runs the given filling step and shows its error. The filling steps fetch
 * the document, look up its items and convert it before they write anything, so an error up to
 * there leaves the cleared sale empty. Only then do the cashier state, the cart and the customer
 * change, with takeOver() doing the part that both kinds share.
 */
#include "components/cashier/orders/document_loader.h"

#include "components/cashier/cashier_state.h"
#include "components/sale/sales_transaction_controller.h"
#include "core/lists.h"
#include "core/localizations.h"
#include "server/invoices/invoice_details.h"
#include "server/orders/order_details.h"
#include "services/items/item_service.h"
#include "services/session/pos_session.h"

#include <cmath>

namespace {

// Returns the loading of the customer's balance.
template <typename Document>
Task<> takeOver(SalesTransactionController &controller, const Document &document, std::vector<CartLine> lines)
{
    // This is a plain function and no coroutine: the cart is filled when the call returns, even if
    // the returned task has not been awaited yet. fillWithOrder() relies on that.
    SaleContext &context = controller.context();
    const auto sale = context.sale();
    // Before the lines, so that no validation can make a second document of them.
    sale->invoiceId = document.id;
    sale->cart.replaceLines(std::move(lines));
    // The sign is dropped, so a document with -10 gives a discount of 10 percent.
    sale->cart.setDiscountPercent(std::abs(document.additionalDiscountPercentage));
    // Only the first sales person is taken over; a document without one leaves the details as they
    // are.
    if (!document.salesPersons.empty())
        controller.details()->updateSalesPerson(document.salesPersons.front());
    return context.customerService.setCustomerWithBalance(document.customer);
}

} // namespace

Task<> DocumentLoader::loadOrder(QString orderId, LoadOrderOptions options)
{
    // The lambda holds its own copies of the id and the options, because it runs only after the
    // sale has been cleared.
    co_await load([=, this] { return fillWithOrder(orderId, options); });
}

Task<> DocumentLoader::loadApprovedInvoice(QString invoiceId)
{
    const bool isLoaded = co_await load([=, this] { return fillWithInvoice(invoiceId); });
    if (isLoaded && m_sale.context().profile().validateOnChange)
        m_sale.validate();
}

Task<bool> DocumentLoader::load(std::function<Task<ValidationError>()> fillSale)
{
    LoaderScope busy(m_state.isLoadingDocument);
    // If the sale is not cleared, nothing is requested from the server.
    if (!co_await m_sale.clearWithoutAsking())
        co_return false;
    const ValidationError error = co_await fillSale();
    // Ends the loading state before a failure is shown, not at the end of the scope.
    busy.finish();
    if (error)
        m_sale.context().showFailure(*error);
    co_return !error;
}

Task<ValidationError> DocumentLoader::fillWithOrder(QString orderId, LoadOrderOptions options)
{
    SaleContext &context = m_sale.context();
    const auto reply = co_await context.session->api().callApi(context.session->client().getOrderDetails(orderId));
    if (!reply)
        co_return auto(reply.error().message);
    const auto items = co_await context.itemService->getItemsById(mapTexts(reply->data.items, &DocumentLineOut::id));
    // An item that the lookup did not return stops the whole load. With rows A and B and only A
    // found, the message names B, and no cart with just A is made.
    const auto *missing = firstWhere(reply->data.items, [&items](const OrderItemOut &row) {
        return std::ranges::find(items, row.id, &POSItem::id) == items.end();
    });
    if (missing)
        co_return valueOfFormat("returned_item_not_found", {missing->title, missing->id}).toHtmlEscaped();
    const auto order = reply->data.toOrder(items, context.profile().taxes);
    if (!order)
        co_return order.error().toHtmlEscaped();
    // Closing the sale during the requests is no error: nothing is written and no message appears.
    if (context.isClosed())
        co_return std::nullopt;

    const LoadedOrder loaded{.id = order->id,
                             .prepaymentRequest = order->prepaymentDetails.prepaymentRequest,
                             .isCreditFacility = order->isCreditFacility,
                             .isFromApproval = options.fromApproval,
                             .isReadOnly = options.readOnly,
                             .appliedOffersCount = order->appliedOffersCount};
    m_state.orderDetails = loaded;
    // The type comes from the loaded order and overrides whatever was selected before.
    m_state.selectedTransactionType = loaded.saleType();
    auto balance = takeOver(m_sale, *order, order->cartLines);
    // The server's totals go in after the lines and before the wait for the balance, so the cart
    // does not stand without them during that wait.
    context.sale()->cart.updateFetchedData(
        std::abs(order->additionalDiscountPercentage),
        {.grandTotal = std::abs(order->grandTotal), .outstandingAmount = std::abs(order->outstandingAmount)});
    co_await balance;
    co_return std::nullopt;
}

Task<ValidationError> DocumentLoader::fillWithInvoice(QString invoiceId)
{
    SaleContext &context = m_sale.context();
    const auto reply = co_await context.session->api().callApi(context.session->client().getInvoiceDetails(invoiceId));
    if (!reply)
        co_return auto(reply.error().message);
    const auto items = co_await context.itemService->getItemsById(mapTexts(reply->data.items, &DocumentLineOut::id));
    const auto invoice = reply->data.toReturnInvoice(items, context.profile().taxes);
    if (!invoice)
        co_return invoice.error().toHtmlEscaped();
    if (context.isClosed())
        co_return std::nullopt;

    // Set only after the last check for a closed sale, so the flag is not raised for an invoice
    // that never reaches the cart.
    m_state.hasApprovedInvoice = true;
    // It is paid at the till, and its type can no longer be chosen.
    m_state.selectedTransactionType = SalesTransactionType::Cash;
    co_await takeOver(m_sale, *invoice, invoice->items);
    co_return std::nullopt;
}
