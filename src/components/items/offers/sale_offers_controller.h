// The offers of the current sale or quotation, to tick and apply: in the side panel, or in a sheet.
#pragma once

#include "components/items/offers/offer_cards.h"

class OfferService;

// A member of the screen's controller.
class SaleOffersController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RecordList *offers READ offers CONSTANT)
    Q_PROPERTY(int availableCount READ availableCount NOTIFY changed)
    Q_PROPERTY(int appliedCount READ appliedCount NOTIFY changed)

public:
    SaleOffersController(Controller *parent, std::shared_ptr<OfferService> service, Navigator &navigator);

    RecordList *offers() { return &m_offers; }
    int availableCount() const { return m_offers.count(); }
    // As of the last validation: ticking does not change it.
    int appliedCount() const;
    bool showOffersInSideBar() const { return m_showOffersInSideBar; }

    Q_INVOKABLE void toggleShowOffers() { m_showOffersInSideBar = !m_showOffersInSideBar; }
    Q_INVOKABLE void closeOffersList() { m_showOffersInSideBar = false; }
    Q_INVOKABLE void showSheet();

    Q_INVOKABLE void toggle(int row);
    Q_INVOKABLE void apply();

signals:
    // Some tick differs from the server's status: the screen sends the changes and validates again.
    void applyRequested();

private:
    void followService();

    std::shared_ptr<OfferService> m_service;
    Navigator &m_navigator;
    RecordListModel<Offer> m_offers{this, offerRoles()};
    Observed<bool> m_showOffersInSideBar{this};
};

class SaleOffersSheet : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(SaleOffersController *sale MEMBER m_sale CONSTANT)

public:
    explicit SaleOffersSheet(SaleOffersController &sale) : m_sale(&sale) {}

private:
    SaleOffersController *m_sale;
};
