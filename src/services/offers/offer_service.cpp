/*
 * Keeps the offers and their ticks, and sends the server the difference between each tick and what
 * is applied. Toggling stays local. Sending leaves the list as it is, so the changes remain until
 * updateAvailableOffers replaces it.
 */
#include "services/offers/offer_service.h"

#include "core/lists.h"
#include "server/items/offers.h"
#include "services/session/pos_session.h"

namespace {

constexpr std::size_t mostOffersSentInListOrder = 3;

bool isChanged(const Offer &offer)
{
    return offer.selected != offer.isApplied();
}

} // namespace

OfferService::OfferService(std::shared_ptr<POSSession> session) : m_session(std::move(session)) {}

void OfferService::updateAvailableOffers(std::vector<Offer> offers)
{
    m_offers = std::move(offers);
    emit changed();
}

bool OfferService::toggleOfferByIndex(int index)
{
    if (index < 0 || index >= std::ssize(m_offers))
        return false;
    const bool isSelected = !m_offers[index].selected;
    m_offers[index].selected = isSelected;
    emit changed();
    return isSelected;
}

bool OfferService::hasOfferChanges() const
{
    return std::ranges::any_of(m_offers, isChanged);
}

Task<QStringList> OfferService::updateOfferStatus(QString invoiceId) const
{
    // The session and the changes are copies, so the list may be replaced while the calls run.
    const auto session = m_session;
    auto changes = filtered(m_offers, isChanged);
    // False sorts before true, so removals go first and ties keep their order: with four offers,
    // changes A on, B off, C on are sent as B, A, C.
    if (m_offers.size() > mostOffersSentInListOrder)
        std::ranges::stable_sort(changes, {}, &Offer::selected);

    QStringList errors;
    for (const Offer &offer : changes) {
        const auto reply = co_await session->api().callApi(
            session->client().updateOfferStatus({.invoice = invoiceId, .offerId = offer.name}, offer.selected));
        if (!reply)
            errors << reply.error().message;
    }
    co_return errors;
}
