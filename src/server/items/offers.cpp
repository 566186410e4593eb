/*
 * Binds the offers of an item, and the request that names an offer or a coupon, to their wire
 * keys. An offer also gets a selection state that is derived after its fields are read and has no
 * key of its own.
 */
#include "server/items/offers.h"

#include "server/wire.h"

void wireFields(Wire &wire, Offer &offer)
{
    wire.field("name", offer.name);
    wire.field("title", offer.title);
    wire.field("description", offer.description);
    wire.field("status", offer.status);
    wire.field("type", offer.type);
    // The dropped keys are named with their type but have no member in Offer to hold them.
    wire.dropped<QString>("criteria_type");
    wire.dropped<QString>("discount_type");
    wire.field("discount_percentage", offer.discountPercentage);
    wire.field("discount_amount", offer.discountAmount);
    wire.field("discounted_quantity", offer.discountedQuantity);
    wire.field("minimum_quantity", offer.minimumQuantity);
    wire.field("maximum_quantity", offer.maximumQuantity);
    wire.field("minimum_amount", offer.minimumAmount);
    wire.field("maximum_amount", offer.maximumAmount);
    wire.dropped<double>("priority");
    wire.field("valid_to", offer.validTo);
    // Must follow the fields above, as isApplied() is asked of the offer just read. When writing,
    // the selection is left as the caller set it.
    if (wire.isReading())
        offer.selected = offer.isApplied();
}

void wireFields(Wire &wire, ItemOffersOut &offers)
{
    wire.field("item_code", offers.itemCode);
    wire.field("available_offers", offers.availableOffers);
}

void wireFields(Wire &wire, ApplyOfferInputModel &offer)
{
    wire.field("invoice", offer.invoice);
    wire.field("offer_id", offer.offerId);
    wire.field("coupon_code", offer.couponCode);
}
