/*
 * Loads a quotation into the open sale. The user picks one from a list kept between dialogs, its
 * details and items are fetched and turned into cart contents, and only then is the sale cleared
 * and filled. Errors come back as a ValidationError and are shown by loadPickedQuotation, while an
 * empty one means that there is nothing to report.
 */
#include "components/quotation/sale_quotations.h"

#include "components/sale/sales_transaction_controller.h"
#include "core/lists.h"
#include "server/quotations/quotation_details.h"
#include "services/cart/cart_service.h"
#include "services/items/item_service.h"
#include "services/session/pos_session.h"

SaleQuotations::SaleQuotations(Controller *parent, SalesTransactionController &sale,
                               const QuotationDocuments::Dependencies &dependencies)
    : Controller(parent), m_sale(sale), m_list(this, dependencies)
{
    // A replaced transaction no longer holds the quotation's contents.
    connect(dependencies.session.get(), &POSSession::transactionReplaced, this, [this] { m_isLoaded = false; });
    sale.context().plugIn(static_cast<QuotationHooks &>(*this), *this);
}

void SaleQuotations::showAllQuotations()
{
    if (m_sale.rules()->showQuotation() && m_sale.rules()->canLoadDocument())
        start(loadPickedQuotation());
}

Task<> SaleQuotations::loadPickedQuotation()
{
    m_list.refresh();
    const auto dialog = makeController<AllQuotationsController>(m_list);
    const bool isPicked = co_await m_sale.context().session->navigator().showDialog({"AllQuotationsDialog", dialog});
    // Asked again, since the sale may have changed while the dialog was open.
    if (!isPicked || !m_sale.rules()->canLoadDocument())
        co_return;
    if (const auto error = co_await getQuotationDetails(dialog->pickedId()))
        m_sale.context().showFailure(*error);
}

// The open sale is cleared only once the quotation is known to be usable.
Task<ValidationError> SaleQuotations::getQuotationDetails(QString quotationId)
{
    const LoaderScope busy(m_isLoading);
    SaleContext &context = m_sale.context();
    const auto reply =
        co_await context.session->api().callApi(context.session->client().getQuotationDetails(quotationId));
    if (!reply)
        co_return auto(reply.error().message);
    const auto items = co_await context.itemService->getItemsById(mapTexts(reply->data.items, &QuotationItemOut::id));
    const auto quotation = reply->data.toReturnInvoice(items, context.profile().taxes);
    if (!quotation)
        co_return quotation.error().toHtmlEscaped();
    // If the sale is not cleared, it is left alone and no failure is reported.
    if (!co_await m_sale.clearWithoutAsking())
        co_return std::nullopt;

    context.sale()->cart.replaceLines(quotation->items);
    context.cartService->setDiscountPercent(quotation->additionalDiscountPercentage);
    // Set after the clearing, as transactionReplaced sets it to false.
    m_isLoaded = true;
    emit quotationLoaded();
    // Comes after the signal, so a listener of quotationLoaded can rely on the lines and the
    // discount but not yet on the customer.
    co_await context.customerService.setCustomerWithBalance(quotation->customer);
    co_return std::nullopt;
}
