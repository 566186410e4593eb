// The offers that the server reports, and the request that applies or removes one.
#pragma once

#include "domain/cart/offer.h"

#include <vector>

class Wire;

struct ItemOffersOut
{
    QString itemCode;
    std::vector<Offer> availableOffers;
};

// Names either an offer or a coupon.
struct ApplyOfferInputModel
{
    // The draft invoice.
    QString invoice;
    std::optional<QString> offerId;
    std::optional<QString> couponCode;
};

void wireFields(Wire &wire, Offer &offer);
void wireFields(Wire &wire, ItemOffersOut &offers);
void wireFields(Wire &wire, ApplyOfferInputModel &offer);
