/*
 * Turns a fetched invoice into a ReturnInvoice whose lines are cart lines, and ties the invoice to
 * its JSON keys. Each line gets the figures common to all documents first and then those that only
 * an invoice has.
 */
#include "server/invoices/invoice_details.h"

#include "server/invoices/invoice_parts.h"
#include "server/wire.h"

// Hides the base method rather than overriding it. toCartLines() still picks this one, because its
// template parameter is the concrete line type; a call through a DocumentLineOut reference would
// skip the fields below.
void InvoiceItemOut::applyTo(CartLine &line) const
{
    // Has to come first: it sets returnedLineId to this line's own id, which would otherwise wipe
    // out the choice made below.
    DocumentLineOut::applyTo(line);
    line.fetchedQuantity = quantity;
    line.batchCode = batchNumber;
    line.serialNumber = serialNumber;
    // A line "R1" that gives back "L7" yields "L7"; without a returned line it yields "R1".
    line.returnedLineId = returnedLineId.value_or(lineId);
    line.pickingLocation = pickingLocation;
    line.allowPartialReturn = allowPartialReturn;
}

Result<ReturnInvoice> InvoiceDetailsOut::toReturnInvoice(const std::vector<POSItem> &localItems,
                                                         const std::vector<SalesTax> &salesTaxes) const
{
    // The invoice's currency is used for the lines only; the result has no currency of its own
    // here.
    auto lines = toCartLines(items, &InvoiceItemOut::id, localItems, salesTaxes, currency);
    if (!lines)
        return std::unexpected(lines.error());
    // The amount is what is still outstanding, not the grand total. The lines are moved out of the
    // local result, while the other members are copied since the method is const.
    return ReturnInvoice{.id = id,
                         .hasOffer = hasOffer,
                         .additionalDiscountPercentage = additionalDiscountPercentage,
                         .amount = outstandingAmount,
                         .customer = customer,
                         .items = std::move(*lines),
                         .salesPersons = salesPersons,
                         .returnAgainst = returnAgainst,
                         .approvalStatus = approvalStatus,
                         .payments = payments,
                         .returnReason = returnReason,
                         .allowPartialReturn = allowPartialReturn,
                         .refundLimit = refundLimit};
}

static void wireFields(Wire &wire, InvoiceItemOut &line)
{
    // The cast selects the overload for the base. Without it this function would call itself
    // without end.
    wireFields(wire, static_cast<DocumentLineOut &>(line));
    wire.field("batch_number", line.batchNumber);
    wire.field("serial_number", line.serialNumber);
    wire.field("returned_line_id", line.returnedLineId);
    wire.field("picking_location", line.pickingLocation);
    wire.field("allow_partial_return", line.allowPartialReturn);
}

void wireFields(Wire &wire, InvoiceDetailsOut &invoice)
{
    wire.field("id", invoice.id);
    wire.field("has_offer", invoice.hasOffer);
    wire.field("allow_partial_return", invoice.allowPartialReturn);
    wire.field("grand_total", invoice.grandTotal);
    wire.field("additional_discount_percentage", invoice.additionalDiscountPercentage);
    wire.field("outstanding_amount", invoice.outstandingAmount);
    wire.field("currency", invoice.currency);
    documentCustomerField(wire, invoice.customer);
    wire.field("items", invoice.items);
    wire.field("sales_persons", invoice.salesPersons);
    wire.field("return_against", invoice.returnAgainst);
    wire.field("applied_offers_count", invoice.appliedOffersCount);
    wire.field("approval_status", invoice.approvalStatus);
    wire.field("payments", invoice.payments);
    wire.field("return_reason", invoice.returnReason);
    wire.field("refund_limit", invoice.refundLimit);
}
