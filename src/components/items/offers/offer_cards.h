// What the card of an offer shows, and the dialog of those that a cart line takes part in.
#pragma once

#include "core/controller.h"
#include "domain/cart/offer.h"
#include "kit/lists/record_list_model.h"

class Navigator;

// The labelled values that the offer has. With a unit price they include that price after the discount.
QVariantList offerFields(const Offer &offer, double unitPrice = 0);

// The roles that OfferItemWidget requires.
std::vector<Role<Offer>> offerRoles(double unitPrice = 0);

class LineOffers : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RecordList *offers READ offers CONSTANT)

public:
    explicit LineOffers(std::vector<Offer> offers) { m_offers.reset(std::move(offers)); }

    RecordList *offers() { return &m_offers; }

private:
    RecordListModel<Offer> m_offers{this, offerRoles()};
};

Task<bool> showOffersPerLine(Navigator &navigator, std::vector<Offer> offers);
