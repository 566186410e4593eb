/*
 * Checks how toggled offers turn into server requests. A report sets the starting selection,
 * toggles change it locally, and the update sends requests just for offers whose selection now
 * differs, handing back the messages of those refused.
 */
#include "services/offers/offer_service.h"

#include "core/lists.h"
#include "support/session/test_session.h"

using testing::ElementsAre;

namespace {

struct OfferServiceTest : SessionTest
{
    // Those in capitals are applied.
    void report(const QStringList &names)
    {
        service.updateAvailableOffers(mapL(names, [](const QString &name) {
            return Offer{.name = name, .status = name.isUpper() ? "Applied" : "Available", .selected = name.isUpper()};
        }));
    }

    static QStringList idsOf(const std::vector<sandbox::Request> &requests)
    {
        return mapTexts(requests, [](const auto &request) {
            return QString::fromStdString(request.json()["offer_id"].template get<std::string>());
        });
    }

    OfferService service{session};
};

TEST_F(OfferServiceTest, SendsOnlyChangesRemovalsFirstAndKeepsTheListInOrder)
{
    report({"A", "b", "C", "d"});
    EXPECT_FALSE(service.hasOfferChanges());
    EXPECT_TRUE(service.toggleOfferByIndex(1));
    // Two different reasons for false: index 2 is C, which was applied and is now deselected,
    // while index 4 lies past the end of the four offers.
    EXPECT_FALSE(service.toggleOfferByIndex(2));
    EXPECT_FALSE(service.toggleOfferByIndex(4));
    EXPECT_TRUE(service.hasOfferChanges());

    server.answerData(sandbox::anyOperation, sandbox::Json::object(), 2);
    EXPECT_TRUE(resultOf(service.updateOfferStatus("SINV-1")).isEmpty());
    // A and d were not toggled, so they cause no request. C is sent before b although b comes
    // first in the list.
    EXPECT_THAT(idsOf(server.requests()), ElementsAre("C", "b"));
    EXPECT_THAT(idsOf(server.requests("apply_offer")), ElementsAre("b"));
    EXPECT_THAT(mapTexts(service.offers(), &Offer::name), ElementsAre("A", "b", "C", "d"));
    EXPECT_THAT(mapTexts(filtered(service.offers(), &Offer::selected), &Offer::name), ElementsAre("A", "b"));
}

TEST_F(OfferServiceTest, GoesOnAfterARefusal)
{
    report({"a", "B"});
    service.toggleOfferByIndex(0);
    service.toggleOfferByIndex(1);
    server.refuse("apply_offer", "Expired", "It has ended");
    server.refuse("unapply_offer", "Fixed", "It must stay");
    // One refusal does not stop the other request. The messages are expected in list order, a then
    // B, not removal first.
    EXPECT_THAT(resultOf(service.updateOfferStatus("SINV-1")), ElementsAre("It has ended", "It must stay"));
}

} // namespace
