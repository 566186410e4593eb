/*
 * Builds the request lines from a cart and ties the request and the resulting draft to their JSON
 * keys. A cart line becomes a ValidateTransactionItemIn through fromCartLine(), and the
 * transaction carries those lines under "items". The draft that comes back has an id and line
 * details which the next request for the same cart repeats, so the two sets of keys have to be
 * kept in step.
 */
#include "server/invoices/draft_invoice.h"

#include "domain/cart/cart_line.h"
#include "server/items/offers.h"
#include "server/wire.h"

// Takes the quantity and the discount as entered, but the rate from line.rate: enteredRate will
// not do, since DocumentLineOut::applyTo() fills it with the figure after the discount. Of the
// picking location only the id is sent, and an absent location stays absent. The initializers have
// to follow the order of the struct's members, or the code does not compile.
ValidateTransactionItemIn ValidateTransactionItemIn::fromCartLine(const CartLine &line)
{
    return {.id = line.id,
            .quantity = line.enteredQuantity,
            .lineNumber = line.lineNumber,
            .rate = line.rate,
            .totalAppliedDiscountValue = line.enteredDiscountValue,
            .serialNumber = line.serialNumber,
            .batchNumber = line.batchCode,
            .uom = line.selectedUOM,
            .returnedLineId = line.returnedLineId,
            .itemId = line.itemId,
            .discountedQuantityFrom = line.discountedQuantityFrom,
            .isGivenItem = line.isGivenItem,
            .invoiceOfferId = line.invoiceOfferId,
            .pickingLocation = line.pickingLocation.transform([](const TitledItem &location) { return location.id; })};
}

// Here "id" is the item's code, whereas "item_id" is the id of the line itself, so two lines of
// one item share the first and are told apart by the second.
static void wireFields(Wire &wire, ValidateTransactionItemIn &line)
{
    wire.field("id", line.id);
    wire.field("quantity", line.quantity);
    wire.field("line_number", line.lineNumber);
    wire.field("rate", line.rate);
    wire.field("total_applied_discount_value", line.totalAppliedDiscountValue);
    wire.field("serial_number", line.serialNumber);
    wire.field("batch_number", line.batchNumber);
    wire.field("uom", line.uom);
    wire.field("returned_line_id", line.returnedLineId);
    wire.field("item_id", line.itemId);
    wire.field("discounted_quantity_from", line.discountedQuantityFrom);
    wire.field("is_given_item", line.isGivenItem);
    wire.field("invoice_offer_id", line.invoiceOfferId);
    wire.field("picking_location", line.pickingLocation);
}

// The optional members go through field() here, unlike those of SyncTransactionsIn, which go
// through omittable().
void wireFields(Wire &wire, ValidateTransactionIn &transaction)
{
    wire.field("local_id", transaction.localId);
    wire.field("invoice", transaction.invoice);
    wire.field("open_shift", transaction.openShift);
    wire.field("device_id", transaction.deviceId);
    wire.field("timestamp", transaction.timestamp);
    wire.field("change_amount", transaction.changeAmount);
    wire.field("currency", transaction.currency);
    wire.field("customer", transaction.customer);
    wire.field("bypass_grand_total_discount_validations", transaction.bypassGrandTotalDiscountValidations);
    wire.field("grand_total_discount_percentage", transaction.grandTotalDiscountPercentage);
    wire.field("grand_total_discount_value", transaction.grandTotalDiscountValue);
    // Looks at isReturn and not at whether an id is set, so an id left over from an earlier return
    // does not travel with a sale. With isReturn false and returnedInvoiceId "A1" the value is
    // null; with isReturn true it is "A1".
    wire.constant("returned_invoice_id", transaction.isReturn ? toJson(transaction.returnedInvoiceId) : Json());
    wire.field("is_return", transaction.isReturn);
    wire.field("items", transaction.items);
    wire.field("payments", transaction.payments);
    wire.field("is_submit", transaction.isSubmit);
    wire.field("is_ready_to_pay", transaction.isReadyToPay);
    // No member stands behind this key: the value is null for every transaction.
    wire.constant("pdf_print_format", nullptr);
    wire.field("sales_persons", transaction.salesPersons);
    wire.field("due_date", transaction.dueDate);
    wire.field("sales_order", transaction.salesOrder);
    wire.field("return_reason", transaction.returnReason);
    wire.field("request_prepayment", transaction.requestPrepayment);
    wire.field("request_approval", transaction.requestApproval);
    wire.field("is_credit_facility", transaction.isCreditFacility);
}

// "item_id", "discounted_quantity_from", "is_given_item" and "invoice_offer_id" have counterparts
// of the same name in ValidateTransactionItemIn, which sends them back. The picking location
// arrives with its title but goes back as an id alone. "is_free_item" is a separate flag from
// "is_given_item" and has no counterpart in the request.
static void wireFields(Wire &wire, DraftInvoiceItemOut &line)
{
    wire.field("id", line.id);
    wire.field("quantity", line.quantity);
    wire.field("price_list_rate", line.priceListRate);
    wire.field("discount_percentage", line.discountPercentage);
    wire.field("discount_amount", line.discountAmount);
    wire.field("is_offer", line.isOffer);
    wire.field("max_discount_percent", line.maxDiscountPercent);
    // The same kind of value is called "uom" in the request and in DocumentLineOut.
    wire.field("unit_of_measurement", line.unitOfMeasurement);
    wire.field("rate", line.rate);
    wire.field("serial_number", line.serialNumber);
    wire.field("batch_number", line.batchNumber);
    wire.field("returned_line_id", line.returnedLineId);
    wire.field("invoice_offer_id", line.invoiceOfferId);
    wire.field("is_free_item", line.isFreeItem);
    wire.field("margin_type", line.marginType);
    wire.field("margin_rate_or_amount", line.marginRateOrAmount);
    wire.field("rate_with_margin", line.rateWithMargin);
    wire.field("is_given_item", line.isGivenItem);
    wire.field("discounted_quantity_from", line.discountedQuantityFrom);
    wire.field("item_id", line.itemId);
    wire.field("picking_location", line.pickingLocation);
    wire.field("offers", line.offers);
}

// The draft's id returns to the server as "invoice" in the cart's next validation. Offers occur at
// two levels, on the draft as a whole and on each of its lines, and the two lists are kept apart.
void wireFields(Wire &wire, DraftInvoiceOut &invoice)
{
    wire.field("invoice_id", invoice.invoiceId);
    wire.field("max_grand_total_discount_amount", invoice.maxGrandTotalDiscountAmount);
    wire.field("max_grand_total_discount_percent", invoice.maxGrandTotalDiscountPercent);
    wire.field("net_total", invoice.netTotal);
    // InvoiceDetailsOut spells its key "additional_discount_percentage", so the two mappings
    // cannot share this name.
    wire.field("additional_discount_percent", invoice.additionalDiscountPercent);
    wire.field("discount_amount", invoice.discountAmount);
    wire.field("additional_discount_type", invoice.additionalDiscountType);
    wire.field("total_quantity", invoice.totalQuantity);
    wire.field("items_total", invoice.itemsTotal);
    wire.field("grand_total", invoice.grandTotal);
    wire.field("total_advance", invoice.totalAdvance);
    wire.field("outstanding_amount", invoice.outstandingAmount);
    wire.field("currency", invoice.currency);
    wire.field("items", invoice.items);
    wire.field("taxes", invoice.taxes);
    wire.field("offers", invoice.offers);
    wire.field("pdf", invoice.pdf);
    wire.field("pick_slip_print_format", invoice.pickSlipPrintFormat);
    wire.field("delivery_note_standard_online_pdf", invoice.deliveryNoteStandardOnlinePdf);
    wire.field("approval", invoice.approval);
    wire.field("warning_message", invoice.warningMessage);
    wire.field("due_date", invoice.dueDate);
    wire.field("due_date_readonly", invoice.dueDateReadonly);
    wire.field("refund_limit", invoice.refundLimit);
}
