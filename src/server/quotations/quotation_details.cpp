/*
 * Maps a fetched quotation from its wire keys to fields and turns it into a ReturnInvoice. The
 * lines become cart lines first, by way of the local items, and the header's figures are added
 * only if that succeeded.
 */
#include "server/quotations/quotation_details.h"

#include "server/customers/customer_fields.h"
#include "server/wire.h"

void QuotationItemOut::applyTo(CartLine &line) const
{
    DocumentLineOut::applyTo(line);
    // The quantity on the quotation is also kept as the fetched one, beside what the base class
    // puts on the line.
    line.fetchedQuantity = quantity;
}

Result<ReturnInvoice> QuotationDetailsOut::toReturnInvoice(const std::vector<POSItem> &localItems,
                                                           const std::vector<SalesTax> &salesTaxes) const
{
    auto lines = toCartLines(items, &QuotationItemOut::id, localItems, salesTaxes, currency);
    // One line that cannot be converted fails the whole quotation, so no sale is made from only a
    // part of it.
    if (!lines)
        return std::unexpected(lines.error());
    return ReturnInvoice{.id = id,
                         .hasOffer = hasOffer,
                         .additionalDiscountPercentage = additionalDiscountPercentage,
                         .amount = grandTotal,
                         .customer = customer.toDomainModel(),
                         .items = std::move(*lines)};
}

static void wireFields(Wire &wire, QuotationItemOut &line)
{
    // The cast picks the overload for the base type. Without it this function would call itself
    // without end.
    wireFields(wire, static_cast<DocumentLineOut &>(line));
    wire.dropped<double>("tax_percent");
}

void wireFields(Wire &wire, QuotationDetailsOut &quotation)
{
    wire.field("id", quotation.id);
    wire.field("has_offer", quotation.hasOffer);
    wire.field("currency", quotation.currency);
    wire.field("transaction_date", quotation.transactionDate);
    wire.field("valid_till", quotation.validTill);
    wire.field("grand_total", quotation.grandTotal);
    wire.field("additional_discount_percentage", quotation.additionalDiscountPercentage);
    wire.field("discount_amount", quotation.discountAmount);
    wire.field("customer", quotation.customer);
    wire.field("items", quotation.items);
}
