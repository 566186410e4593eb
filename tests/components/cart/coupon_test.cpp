/*
 * Follows a coupon from the typed code to the offer on the server's invoice and off again. The
 * fixture records the component's events in `announced`, and the tests compare these with the
 * component's state and with the shop's applied offers. An invoice must be validated before a
 * coupon can be applied to it.
 */
#include "cart_fixture.h"

#include "domain/events/bus_events.h"

using namespace sandbox::sample;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct CouponTest : CartFixture
{
    CouponTest()
    {
        events.on<CouponValidationStartedEvent>(&cubit, [this](const auto &) { announced << "started"; });
        events.on<CouponValidationCompletedEvent>(
            &cubit, [this](const auto &event) { announced << (event.succeeded ? "succeeded" : "failed"); });
        add(metformin);
    }

    void apply(const QString &code)
    {
        cubit.setText(code);
        cubit.applyCoupon();
    }

    CouponCubit &cubit = screen->coupon;
    QStringList announced;
};

TEST_F(CouponTest, IsAppliedToAValidatedSaleAndTakenOffOnceWhenThatChanges)
{
    // The sale has no validated invoice yet, so not even a start is announced.
    apply(coupon);
    EXPECT_THAT(announced, IsEmpty());
    const std::string invoice = validate().toStdString();

    apply(expiredCoupon);
    settle();
    EXPECT_THAT(prompts.errors, ElementsAre(ContainsText("expired")));
    EXPECT_FALSE(cubit.isApplied());
    EXPECT_EQ(cubit.text(), expiredCoupon);

    apply(coupon);
    // The first call is still under way, so this one must add neither an offer nor an event.
    cubit.applyCoupon();
    settle();
    EXPECT_TRUE(cubit.isApplied());
    EXPECT_THAT(server.shop().sale(invoice).appliedOffers, testing::SizeIs(1));

    events.fire(TransactionChangedEvent{});
    // The second change finds the removal already begun. The list below therefore ends with one
    // pair for it, after a pair for the expired code and one for the good code.
    events.fire(TransactionChangedEvent{});
    settle();
    EXPECT_THAT(server.shop().sale(invoice).appliedOffers, IsEmpty());
    EXPECT_FALSE(cubit.isApplied());
    EXPECT_EQ(cubit.text(), "");
    EXPECT_THAT(announced, ElementsAre("started", "failed", "started", "succeeded", "started", "succeeded"));
}

TEST_F(CouponTest, StaysAppliedWhenTheServerWillNotTakeItOff)
{
    validate();
    apply(coupon);
    settle();
    // An answer that can't be parsed makes the removal fail, and the coupon must then stay as the
    // server has it.
    server.answer("unapply_offer", {.body = "no JSON"});
    cubit.clearCoupon();
    settle();
    EXPECT_TRUE(cubit.isApplied());
    EXPECT_EQ(announced.last(), "failed");
}

TEST_F(CouponTest, ALateAnswerDoesNotStickToAChangedOrAnotherSale)
{
    const std::string invoice = validate().toStdString();
    apply(coupon);
    // Fired before the answer is awaited: the coupon arrives for a sale that has changed, and has
    // to come off the invoice again.
    events.fire(TransactionChangedEvent{});
    settle();
    EXPECT_FALSE(cubit.isApplied());
    EXPECT_THAT(server.shop().sale(invoice).appliedOffers, IsEmpty());

    validate();
    apply(coupon);
    events.fire(TransactionClearedEvent{});
    settle();
    EXPECT_FALSE(cubit.isApplied());
    EXPECT_EQ(announced.last(), "failed");
    // This one request belongs to the changed sale above. For the cleared sale the late coupon is
    // dropped without a request.
    EXPECT_EQ(server.requests("unapply_offer").size(), 1);
}

} // namespace
