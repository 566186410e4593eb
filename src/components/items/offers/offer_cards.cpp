/*
 * Builds what an offer's card shows. offerFields() gathers the labelled values in their display
 * order and leaves out those that are empty or zero, and offerRoles() makes that list one of the
 * model's roles, with the unit price fixed when the roles are created.
 */
#include "components/items/offers/offer_cards.h"

#include "components/items/item_display.h"
#include "core/localizations.h"
#include "core/money.h"
#include "core/navigator.h"
#include "core/text.h"

QVariantList offerFields(const Offer &offer, double unitPrice)
{
    QVariantList fields;
    const auto addText = [&fields](const QString &label, const QString &text) {
        if (!text.isEmpty())
            fields << labelledValue(label, text);
    };
    const auto addLimit = [&](const QString &label, std::optional<double> limit) {
        // An unset optional compares as less than any number, so the limit is read only when it is
        // set and above zero.
        if (limit > 0)
            addText(label, asShortest(*limit));
    };

    addText(valueOf("offer_title"), offer.title);
    // Only the description can be long, and it is cut.
    if (!offer.description.isEmpty())
        fields << labelledValue(valueOf("offer_description"), offer.description, 2);
    addText(valueOf("offer_type"), offer.type);
    addText(valueOf("valid_to"), offer.validTo.value_or(QString()));
    addLimit(valueOf("minimum_quantity"), offer.minimumQuantity);
    addLimit(valueOf("maximum_quantity"), offer.maximumQuantity);
    addLimit(valueOf("minimum_amount"), offer.minimumAmount);
    addLimit(valueOf("maximum_amount"), offer.maximumAmount);
    if (offer.discountPercentage != 0) {
        addText(valueOf("discount_percentage"), isolated(asShortest(offer.discountPercentage) + '%'));
        // A price of 80 with 25 percent off gives 80 - 0.25 * 80 = 60. Without a unit price the
        // result is 0 and the row is left out, as it is for a discount of 100 percent.
        if (const double discounted = unitPrice - offer.discountPercentage / 100 * unitPrice; discounted != 0)
            addText(valueOf("unit_price_after_discount"), asFixed(discounted));
    }
    if (offer.discountAmount != 0)
        addText(valueOf("discount_value"), asShortest(offer.discountAmount));
    if (offer.discountedQuantity != 0)
        addText(valueOf("discount_quantity"), asShortest(offer.discountedQuantity));
    return fields;
}

// The price is captured by value, so the roles do not depend on the caller's variable.
std::vector<Role<Offer>> offerRoles(double unitPrice)
{
    return {{"name", &Offer::name}, {"isSelected", &Offer::selected}, {"fields", [unitPrice](const Offer &offer) {
                                                                           return offerFields(offer, unitPrice);
                                                                       }}};
}

// LineOffers creates its roles without a unit price, so these cards show no price after the
// discount.
Task<bool> showOffersPerLine(Navigator &navigator, std::vector<Offer> offers)
{
    return navigator.showDialog({"POSItemOfferDetailsWidget", makeController<LineOffers>(std::move(offers))});
}
