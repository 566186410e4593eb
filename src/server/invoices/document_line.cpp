/*
 * Ties a document's lines and customer to their JSON keys, and puts a line's figures on a cart
 * line. In toCartLines() a cart line is first built from the local item with the same code and
 * then handed to applyTo(), so the document's figures replace the local ones.
 */
#include "server/invoices/document_line.h"

#include "core/localizations.h"
#include "domain/customers/pos_customer.h"
#include "server/wire.h"

namespace {

// Only checked: a cart line takes its taxes from the profile and the local item.
struct InvoiceItemTaxOut
{};

void wireFields(Wire &wire, InvoiceItemTaxOut &)
{
    wire.dropped<QString>("id");
    wire.dropped<QString>("title");
    wire.dropped<double>("tax_percent");
    wire.dropped<bool>("tax_included");
}

} // namespace

// Expects a line already built from the local item: whatever is not assigned here keeps that
// item's value. With a price-list rate of 100 and a rate of 90, setPrice() and originPrice get 100
// and enteredRate gets 90.
void DocumentLineOut::applyTo(CartLine &line) const
{
    line.title = title;
    line.setPrice(priceListRate);
    line.originPrice = priceListRate;
    line.enteredQuantity = quantity;
    line.enteredRate = rate;
    line.enteredDiscountValue = discountAmount;
    line.selectedUOM = uom;
    // Points back at the document's own line. InvoiceItemOut::applyTo() overwrites it when that
    // line itself returns another.
    line.returnedLineId = lineId;
    line.itemId = itemId;
    line.setOfferMarkers(isGivenItem, discountedQuantityFrom, invoiceOfferId);

    line.uoms.clear();
    line.alternatives.clear();
    line.equivalents.clear();
    line.drugInfo.reset();
    line.maxAllowedQtyPerTransaction.reset();
}

void wireFields(Wire &wire, DocumentLineOut &line)
{
    wire.field("id", line.id);
    wire.field("title", line.title);
    wire.field("line_id", line.lineId);
    wire.field("quantity", line.quantity);
    wire.field("rate", line.rate);
    wire.field("price_list_rate", line.priceListRate);
    wire.field("discount_amount", line.discountAmount);
    wire.dropped<std::vector<InvoiceItemTaxOut>>("taxes");
    wire.field("uom", line.uom);
    wire.field("invoice_offer_id", line.invoiceOfferId);
    wire.field("is_given_item", line.isGivenItem);
    wire.field("item_id", line.itemId);
    wire.field("discounted_quantity_from", line.discountedQuantityFrom);
}

// Touches only the members named here; the customer's others stay as the caller had them.
void documentCustomerField(Wire &wire, POSCustomer &customer)
{
    wire.object("customer", [&customer](Wire &fields) {
        fields.field("id", customer.id);
        fields.field("title", customer.title);
        fields.field("email", customer.email);
        fields.field("national_id", customer.nationalId);
        fields.field("phone", customer.phone);
        fields.field("territory", customer.territory);
        fields.field("customer_group", customer.customerGroup);
        fields.field("customer_type", customer.customerType);
        fields.field("profile_picture_url", customer.profilePicturePath);
        fields.field("total_unpaid", customer.totalUnpaidAmountOffline);
        fields.field("notes", customer.notes);
        fields.field("credit_limit", customer.creditLimit);
    });
}

// toCartLines() stops with this text at the first code that has no local item, and the lines made
// until then are discarded.
QString itemNotFoundError(const QString &itemCode)
{
    return valueOfFormat("document_item_not_found", {itemCode});
}
