/*
 * Builds cart lines from a draft invoice in layers. The stored item gives the basic line,
 * takeFromServer() writes the server's values over it, and takeFromSentLine() adds what only the
 * sent line knows. localItemsOf() has to succeed first, since validatedLines() finds the stored
 * items by position.
 */
#include "components/sale/validation/validated_lines.h"

#include "core/lists.h"
#include "core/localizations.h"
#include "server/invoices/draft_invoice.h"
#include "services/session/pos_session.h"
#include "storage/items/item_repository.h"

#include <cmath>

namespace {

void takeFromServer(CartLine &line, const DraftInvoiceItemOut &item)
{
    line.setPrice(item.priceListRate);
    // A return comes with negative quantities, and the line holds them without the sign: -2
    // becomes 2.
    line.enteredQuantity = std::abs(item.quantity);
    line.enteredRate = std::abs(item.rate);
    line.enteredDiscountValue = item.discountAmount;
    line.maxAllowedDiscountPercent = std::abs(item.maxDiscountPercent);
    line.selectedUOM = item.unitOfMeasurement;
    line.serialNumber = item.serialNumber;
    line.batchCode = item.batchNumber;
    line.itemId = item.itemId;
    line.pickingLocation = item.pickingLocation;
    line.offers = item.offers;
    line.setOfferMarkers(item.isGivenItem, item.discountedQuantityFrom, item.invoiceOfferId);
    line.isNew = false;
}

} // namespace

void takeFromSentLine(CartLine &line, const CartLine &sent, double serverRate)
{
    line.uoms = sent.uoms;
    line.expiryDate = sent.expiryDate;
    line.lineUOMsWithQty = sent.lineUOMsWithQty;
    // A missing base rate and one of 0 are treated alike, and the server's rate steps in. With a
    // base of 12 and a server rate of 10, the origin price is 12; with no base it is 10.
    const double base = sent.baseRate().value_or(0);
    line.originPrice = base != 0 ? base : serverRate;
}

// Takes both pointers by value, so that the session and the invoice outlive the wait for the
// database.
Task<Result<std::vector<POSItem>>> localItemsOf(std::shared_ptr<POSSession> session,
                                                std::shared_ptr<const DraftInvoiceOut> invoice)
{
    const QStringList codes = mapTexts(invoice->items, &DraftInvoiceItemOut::id);
    auto items =
        co_await session->dbController().getPOSItemRepository().getByIds(session->profileData().priceList, codes);
    // One missing item fails the whole call, since its line could not be built. Escaping keeps a
    // character such as < in the code from being read as markup.
    if (const auto code = firstMissingCode(codes, items))
        co_return std::unexpected(valueOfFormat("item_not_found_format", {code->toHtmlEscaped()}));
    co_return items;
}

std::vector<CartLine> validatedLines(const DraftInvoiceOut &invoice, const std::vector<POSItem> &localItems,
                                     const std::vector<CartLinePtr> &sentLines, const POSProfileData &profile)
{
    std::vector<CartLine> lines;
    for (std::size_t index = 0; index < invoice.items.size(); ++index) {
        const DraftInvoiceItemOut &item = invoice.items[index];
        auto line = CartLine::fromItem(localItems.at(index), profile.taxes, profile.currency, static_cast<int>(index));
        line.quantity = std::abs(line.quantity);
        takeFromServer(line, item);
        // Position and id must both match. After two sent lines, the invoice item at index 2 has
        // no counterpart; nor has one whose place was held by another item.
        if (index < sentLines.size() && sentLines[index]->id == item.id)
            takeFromSentLine(line, *sentLines[index], item.rate);
        lines.push_back(std::move(line));
    }
    return lines;
}

FetchedTotals validatedTotals(const DraftInvoiceOut &invoice)
{
    // Each tax loses its sign before it is added, so -5 and -3 on a return give 8.
    return {.discountValue = std::abs(invoice.discountAmount),
            .netTotal = std::abs(invoice.netTotal),
            .total = std::abs(invoice.itemsTotal),
            .grandTotal = std::abs(invoice.grandTotal),
            .advancePaid = std::abs(invoice.totalAdvance),
            .outstandingAmount = std::abs(invoice.outstandingAmount),
            .totalTaxes = sumOf(invoice.taxes, [](const DraftInvoiceTaxOut &tax) { return std::abs(tax.amount); })};
}
