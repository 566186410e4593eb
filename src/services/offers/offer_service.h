// The offers that the server reported for the current invoice, and the cashier's choice among them.
#pragma once

#include "core/task.h"
#include "domain/cart/offer.h"

#include <QStringList>

class POSSession;

class OfferService : public QObject
{
    Q_OBJECT

public:
    explicit OfferService(std::shared_ptr<POSSession> session);

    // Always in the order in which they were given.
    const std::vector<Offer> &offers() const { return m_offers; }
    void updateAvailableOffers(std::vector<Offer> offers);

    // Gives whether the offer is now ticked.
    bool toggleOfferByIndex(int index);
    bool hasOfferChanges() const;

    // Sends each changed offer and gives the messages of those that failed. The next validation shows the outcome.
    Task<QStringList> updateOfferStatus(QString invoiceId) const;

signals:
    void changed();

private:
    std::shared_ptr<POSSession> m_session;
    std::vector<Offer> m_offers;
};
