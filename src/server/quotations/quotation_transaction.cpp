/*
 * Carries a cart to the server as a quotation and brings the priced result back. fromCartLine
 * makes the lines to send, and the wireFields functions tie the fields of each model to their
 * keys. From the answer, toQuotation builds new cart lines out of the local items, with applyTo
 * holding the server's figures for a line. Submission then needs only the quotation's id.
 */
#include "server/quotations/quotation_transaction.h"

#include "server/invoices/document_line.h"
#include "server/items/offers.h"
#include "server/wire.h"

QuotationTransactionItemIn QuotationTransactionItemIn::fromCartLine(const CartLine &line)
{
    // Designated initializers must follow the order in which the struct declares its fields, so
    // moving a field there means moving it here. The entered quantity, rate and discount are sent,
    // not the fetched quantity.
    return {.idx = line.lineNumber,
            .rowId = line.rowId,
            .itemCode = line.id,
            .quantity = line.enteredQuantity,
            .rate = line.enteredRate,
            .discountAmount = line.enteredDiscountValue,
            .uom = line.selectedUOM,
            .isGivenItem = line.isGivenItem,
            .discountedQuantityFrom = line.discountedQuantityFrom,
            .appliedOffers = line.invoiceOfferId};
}

void QuotationTransactionItemOut::applyTo(CartLine &line) const
{
    // With a list rate of 10, a quantity of 3, a rate of 9 and a discount of 1, the price and the
    // origin price become 10, both quantities 3, the entered rate 9 and the entered discount 1.
    line.setPrice(priceListRate);
    line.originPrice = priceListRate;
    line.enteredQuantity = quantity;
    // Starts equal to the entered quantity, so a later edit of the entered one can be told from
    // what the server returned.
    line.fetchedQuantity = quantity;
    line.enteredRate = rate;
    line.enteredDiscountValue = discountAmount;
    line.selectedUOM = unitOfMeasurement;
    // The three offer markers are set together, from the same answer, so they describe one state
    // of the line.
    line.setOfferMarkers(isGivenItem, discountedQuantityFrom, appliedOffers);
}

Result<std::vector<CartLine>> QuotationTransactionOut::toQuotation(const std::vector<POSItem> &localItems,
                                                                   const std::vector<SalesTax> &salesTaxes) const
{
    // Lines are matched to local items by item code, while QuotationDetailsOut matches by its
    // line's id. Only the lines are returned; totals, taxes and file addresses stay on this
    // object.
    return toCartLines(items, &QuotationTransactionItemOut::itemCode, localItems, salesTaxes, currency);
}

static void wireFields(Wire &wire, QuotationTransactionItemIn &line)
{
    wire.field("idx", line.idx);
    wire.field("row_id", line.rowId);
    wire.field("item_code", line.itemCode);
    wire.field("quantity", line.quantity);
    wire.field("rate", line.rate);
    wire.field("discount_amount", line.discountAmount);
    wire.field("uom", line.uom);
    wire.field("is_given_item", line.isGivenItem);
    wire.field("discounted_quantity_from", line.discountedQuantityFrom);
    wire.field("applied_offers", line.appliedOffers);
}

void wireFields(Wire &wire, QuotationTransactionIn &quotation)
{
    wire.field("shift", quotation.shift);
    wire.field("quotation_id", quotation.quotationId);
    wire.field("customer", quotation.customer);
    wire.field("timestamp", quotation.timestamp);
    wire.field("currency", quotation.currency);
    wire.field("grand_total_discount_percentage", quotation.grandTotalDiscountPercentage);
    wire.field("grand_total_discount_value", quotation.grandTotalDiscountValue);
    // The request model has no field for this key, so it goes out as an explicit null for every
    // quotation.
    wire.constant("valid_till", nullptr);
    wire.field("items", quotation.items);
    wire.field("csv_file", quotation.csvFile);
}

static void wireFields(Wire &wire, QuotationTransactionItemOut &line)
{
    // The position is not kept: the order of the items already gives it, and the row id names the
    // line.
    wire.dropped<double>("idx");
    wire.field("row_id", line.rowId);
    wire.field("item_code", line.itemCode);
    wire.field("quantity", line.quantity);
    wire.field("unit_of_measurement", line.unitOfMeasurement);
    wire.field("price_list_rate", line.priceListRate);
    wire.field("rate", line.rate);
    wire.field("discount_percentage", line.discountPercentage);
    wire.field("discount_amount", line.discountAmount);
    wire.dropped<double>("margin_rate_or_amount");
    wire.dropped<double>("rate_with_margin");
    wire.field("offers", line.offers);
    wire.field("applied_offers", line.appliedOffers);
    wire.field("is_given_item", line.isGivenItem);
    wire.field("serial_no", line.serialNo);
    wire.field("batch_no", line.batchNo);
    wire.field("discounted_quantity_from", line.discountedQuantityFrom);
    wire.field("max_discount_percent", line.maxDiscountPercent);
    wire.dropped<std::optional<QString>>("margin_type");
}

void wireFields(Wire &wire, QuotationTransactionOut &quotation)
{
    wire.field("quotation_id", quotation.quotationId);
    wire.field("max_grand_total_discount_amount", quotation.maxGrandTotalDiscountAmount);
    wire.field("max_grand_total_discount_percent", quotation.maxGrandTotalDiscountPercent);
    wire.field("net_total", quotation.netTotal);
    wire.field("additional_discount_percent", quotation.additionalDiscountPercent);
    wire.field("discount_amount", quotation.discountAmount);
    wire.field("additional_discount_type", quotation.additionalDiscountType);
    wire.field("total_quantity", quotation.totalQuantity);
    wire.field("items_total", quotation.itemsTotal);
    wire.field("grand_total", quotation.grandTotal);
    wire.field("currency", quotation.currency);
    wire.field("offers", quotation.offers);
    wire.field("taxes", quotation.taxes);
    wire.field("pdf", quotation.pdf);
    wire.field("excel", quotation.excel);
    wire.field("items", quotation.items);
}

void wireFields(Wire &wire, SubmitQuotationIn &quotation)
{
    // The lines are not sent again; the id stands for the quotation that validation made.
    wire.field("quotation_id", quotation.quotationId);
}

void wireFields(Wire &wire, SubmitQuotationOut &quotation)
{
    wire.field("quotation_id", quotation.quotationId);
    // Read as plain text here, while QuotationTransactionOut holds the same key as a QUrl, so code
    // that takes both has to convert one of them.
    wire.field("pdf", quotation.pdf);
    wire.field("excel", quotation.excel);
}
