/*
 * Reads a sales order from JSON and converts it into the domain's Order. wireFields fills
 * OrderDetailsOut, lines included, and toOrder then matches those lines with the local items and
 * copies the rest over. The overload for PrepaymentDetails is not static because the order search
 * names the same type.
 */
#include "server/orders/order_details.h"

#include "server/wire.h"

void OrderItemOut::applyTo(CartLine &line) const
{
    // The shared part of the line is applied first and the order's own location last, so it wins
    // over anything set before; an empty location is assigned too.
    DocumentLineOut::applyTo(line);
    line.pickingLocation = pickingLocation;
}

Result<Order> OrderDetailsOut::toOrder(const std::vector<POSItem> &localItems,
                                       const std::vector<SalesTax> &profileTaxes) const
{
    // Lines are converted first, so that one unknown item ends the whole conversion with its error
    // rather than giving an order with a line short. The currency is used only here: Order gets no
    // field from it, nor from hasOffer, discountAmount or approvalStatus.
    auto lines = toCartLines(items, &OrderItemOut::id, localItems, profileTaxes, currency);
    if (!lines)
        return std::unexpected(lines.error());
    return Order{.id = id,
                 .grandTotal = grandTotal,
                 .additionalDiscountPercentage = additionalDiscountPercentage,
                 .outstandingAmount = outstandingAmount,
                 .customer = customer,
                 .cartLines = std::move(*lines),
                 .salesPersons = salesPersons,
                 .appliedOffersCount = appliedOffersCount,
                 .prepaymentDetails = prepaymentDetails,
                 .isCreditFacility = isCreditFacility};
}

static void wireFields(Wire &wire, PrepaymentRequest &request)
{
    wire.field("id", request.id);
    wire.field("status", request.status);
    wire.dropped<double>("amount");
    wire.dropped<std::optional<QString>>("mode_of_payment");
}

void wireFields(Wire &wire, PrepaymentDetails &details)
{
    wire.field("prepayment_request", details.prepaymentRequest);
    wire.dropped<double>("total_advance_paid");
}

static void wireFields(Wire &wire, OrderItemOut &line)
{
    // The cast picks the overload for the shared fields; without it this function would call
    // itself without end.
    wireFields(wire, static_cast<DocumentLineOut &>(line));
    wire.field("picking_location", line.pickingLocation);
}

void wireFields(Wire &wire, OrderDetailsOut &order)
{
    wire.field("id", order.id);
    wire.field("has_offer", order.hasOffer);
    wire.field("grand_total", order.grandTotal);
    wire.field("outstanding_amount", order.outstandingAmount);
    wire.field("additional_discount_percentage", order.additionalDiscountPercentage);
    wire.field("discount_amount", order.discountAmount);
    wire.field("currency", order.currency);
    documentCustomerField(wire, order.customer);
    wire.field("items", order.items);
    wire.field("sales_persons", order.salesPersons);
    wire.field("applied_offers_count", order.appliedOffersCount);
    wire.field("approval_status", order.approvalStatus);
    wire.field("prepayment_details", order.prepaymentDetails);
    wire.field("is_credit_facility", order.isCreditFacility);
}
