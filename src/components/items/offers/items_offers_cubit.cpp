/*
 * Loads one item's offers from the server and lists them as cards, or passes on the failure as a
 * text to show.
 */
#include "components/items/offers/items_offers_cubit.h"

#include "components/items/offers/offer_cards.h"
#include "server/items/offers.h"
#include "services/connection/failure_text.h"
#include "services/session/pos_session.h"

// The page request is ignored because one call brings the whole list. The single-page option must
// stay, or a further page would repeat the same offers.
ItemsOffersCubit::ItemsOffersCubit(std::shared_ptr<POSSession> session, QString itemId, double unitPrice)
    : m_session(std::move(session)),
      m_itemId(std::move(itemId)),
      m_offers(this, offerRoles(unitPrice), [this](PageRequest) { return getItemOffers(); }, {.isSinglePage = true})
{}

Task<Result<std::vector<Offer>>> ItemsOffersCubit::getItemOffers() const
{
    const POSClient client = m_session->client();
    const auto reply = co_await m_session->api().callApi(client.getItemOffers(m_itemId, m_session->sessionProfileId()));
    if (reply)
        co_return Result<std::vector<Offer>>(reply->data.availableOffers);
    co_return Result<std::vector<Offer>>(std::unexpect, failureText(reply.error()));
}
