// The offers that one item takes part in, asked of the server at every opening.
#pragma once

#include "core/controller.h"
#include "domain/cart/offer.h"
#include "kit/lists/paged_list_model.h"

class POSSession;

class ItemsOffersCubit : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PagedList *offers READ offers CONSTANT)

public:
    ItemsOffersCubit(std::shared_ptr<POSSession> session, QString itemId, double unitPrice);

    void load() override { m_offers.refresh(); }

    PagedList *offers() { return &m_offers; }

private:
    Task<Result<std::vector<Offer>>> getItemOffers() const;

    std::shared_ptr<POSSession> m_session;
    QString m_itemId;
    PagedListModel<Offer> m_offers;
};
