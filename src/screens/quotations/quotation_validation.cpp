/*
 * Sends the cart, or a CSV file, to the server as a quotation and puts the priced answer back into
 * the sale. The public tasks all come down to one request, whose ticket tells whether the cart has
 * changed while it waited. A current answer is matched with the local items, replaces the cart's
 * lines and leaves the files of the validated quotation behind. When the sale voids the
 * validation, those files are dropped and the pending ticket is cancelled.
 */
#include "screens/quotations/quotation_validation.h"

#include "components/sale/sale_context.h"
#include "components/sale/validation/offer_changes.h"
#include "components/sale/validation/validated_lines.h"
#include "core/lists.h"
#include "core/localizations.h"
#include "server/quotations/quotation_transaction.h"
#include "services/items/item_service.h"
#include "services/offers/offer_service.h"
#include "services/session/pos_session.h"

#include <cmath>

namespace {

// The answer's first lines are those that were sent; any further ones were added by offers.
void completeLines(std::vector<CartLine> &lines, const QuotationTransactionOut &quotation,
                   const std::vector<CartLinePtr> &sentLines)
{
    // Lines and items are paired by position, so there must not be more lines than items in the
    // answer.
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const QuotationTransactionItemOut &item = quotation.items[index];
        CartLine &line = lines[index];
        // Signs are dropped throughout: a quantity of -3 is kept as 3.
        line.quantity = std::abs(line.quantity);
        line.enteredQuantity = std::abs(item.quantity);
        line.enteredRate = std::abs(item.rate);
        // Without a limit from the server, the line keeps the one it already has.
        line.maxAllowedDiscountPercent = std::abs(item.maxDiscountPercent.value_or(line.maxAllowedDiscountPercent));
        line.rowId = item.rowId;
        line.batchCode = item.batchNo;
        line.serialNumber = item.serialNo;
        line.offers = item.offers;
        line.isNew = false;
        // With two lines sent and three returned, index 2 is past the end and that line keeps only
        // the server's data. The id is compared as well, because the same position need not hold
        // the same item.
        if (index < sentLines.size() && sentLines[index]->id == item.itemCode)
            takeFromSentLine(line, *sentLines[index], item.rate);
    }
}

} // namespace

QuotationValidation::QuotationValidation(Controller *parent, SaleContext &context)
    : Controller(parent), m_context(context)
{
    connect(&context, &SaleContext::validationVoided, this, &QuotationValidation::invalidate);
}

Task<> QuotationValidation::updateOfferStatus()
{
    const auto sale = m_context.sale();
    bool isSameQuotation = false;
    {
        // The inner block lowers the busy flag before validateQuotation raises it again for its
        // own request.
        const LoaderScope busy(sale->isBusy);
        isSameQuotation = co_await sendOfferChanges(m_context);
    }
    if (isSameQuotation && m_context.validateCustomer())
        co_await validateQuotation();
}

void QuotationValidation::invalidate()
{
    m_latest.cancel();
    if (*m_validated)
        m_validated = std::nullopt;
}

Task<> QuotationValidation::validate(std::optional<QString> csvFile)
{
    if (const auto error = co_await request(std::move(csvFile)))
        m_context.showFailure(*error);
}

Task<ValidationError> QuotationValidation::request(std::optional<QString> csvFile)
{
    const auto sale = m_context.sale();
    const LoaderScope busy(sale->isBusy);
    const auto ticket = m_latest.begin();
    const auto reply =
        co_await m_context.session->api().callApi(m_context.session->client().validateQuotation(requestOf(csvFile)));
    // The failure of a superseded request comes back as an empty error, so validate shows nothing
    // for it.
    if (!reply)
        co_return ticket.isSuperseded() ? ValidationError() : reply.error().message;

    const QuotationTransactionOut &quotation = reply->data;
    // Stored before the ticket is checked: even an outdated answer provides the id that requestOf
    // sends next time, so the same quotation is continued.
    sale->invoiceId = quotation.quotationId;
    const QStringList codes = mapTexts(quotation.items, &QuotationTransactionItemOut::itemCode);
    const auto localItems = co_await m_context.itemService->getItemsById(codes);
    // Checked after the last wait. Nothing below suspends, so the cart cannot change between this
    // test and the replacement of its lines.
    if (ticket.isSuperseded())
        co_return std::nullopt;
    // Must come before the lines are built, which need a local item for each code. The text
    // depends on whether the code came from a file or from the cart.
    if (const auto code = firstMissingCode(codes, localItems))
        co_return valueOfFormat(csvFile ? "quotation_item_not_found_format" : "item_not_found_format",
                                {code->toHtmlEscaped()});

    auto lines = quotation.toQuotation(localItems, m_context.profile().taxes).value();
    // Has to run before replaceLines, because it still reads the lines that were sent from the
    // cart.
    completeLines(lines, quotation, sale->cart.lines());
    sale->cart.replaceLines(std::move(lines));
    // The answer to a file gives the cart its lines only; offers, limits and totals are taken from
    // the answer to a cart.
    if (!csvFile)
        takeFigures(quotation);
    // Set after the lines are in place, and not for an empty cart, which therefore cannot be
    // submitted.
    if (!sale->cart.isEmpty())
        m_validated = QuotationFiles{quotation.quotationId, quotation.pdf, quotation.excel};
    co_return std::nullopt;
}

QuotationTransactionIn QuotationValidation::requestOf(const std::optional<QString> &csvFile) const
{
    const auto sale = m_context.sale();
    QuotationTransactionIn quotation{.shift = m_context.session->openShift().id,
                                     .quotationId = *sale->invoiceId,
                                     .customer = sale->selectedCustomerId(),
                                     .timestamp = m_context.session->clock().now(),
                                     .currency = m_context.profile().currency.id,
                                     .grandTotalDiscountPercentage = sale->cart.discountPercent(),
                                     .grandTotalDiscountValue = sale->cart.discountValue(),
                                     .csvFile = csvFile};
    for (const CartLinePtr &line : sale->cart.lines())
        quotation.items.push_back(QuotationTransactionItemIn::fromCartLine(*line));
    return quotation;
}

// Copies the offers, discount limits and totals into the sale without their signs. The outstanding
// amount is the grand total itself. Taxes lose their signs one by one before they are added, so -5
// and 3 make 8.
void QuotationValidation::takeFigures(const QuotationTransactionOut &quotation)
{
    const auto sale = m_context.sale();
    m_context.offerService->updateAvailableOffers(quotation.offers);
    sale->updateDiscountLimits(std::abs(quotation.maxGrandTotalDiscountPercent),
                               std::abs(quotation.maxGrandTotalDiscountAmount));
    sale->cart.updateFetchedData(
        std::abs(quotation.additionalDiscountPercent),
        {.netTotal = std::abs(quotation.netTotal),
         .total = std::abs(quotation.itemsTotal),
         .grandTotal = std::abs(quotation.grandTotal),
         .outstandingAmount = std::abs(quotation.grandTotal),
         .totalTaxes = sumOf(quotation.taxes, [](const DraftInvoiceTaxOut &tax) { return std::abs(tax.amount); })});
}
