/*
 * Checks how a sale moves from loading through loaded and checkout to submitted, and which steps
 * it refuses out of turn. The tests start from a fixture whose sale is already loaded from a
 * profile, then add lines, enter payments and start or cancel the checkout. They also pin down
 * what a clean copy drops and how payments compare with the amount due.
 */
#include "core/event_bus.h"
#include "core/localizations.h"
#include "services/sale/sales_transaction_view_model.h"
#include "support/base/testing.h"
#include "support/domain/samples.h"

namespace {

// The sale is given the event bus, so the bus must be declared before it. The limits are set
// before the profile is loaded, since a clean copy returns to the loaded 50 and 10.
class OpenTransaction : public testing::Test
{
protected:
    OpenTransaction()
    {
        profile.maxGrandTotalDiscountAmount = 50;
        profile.maxGrandTotalDiscountPercentage = 10;
        sale.initFromProfile(profile);
    }

    // The amount replaces what that method held before, so paying by it again does not add up.
    void pay(const QString &method, double amount)
    {
        sale.selectPaymentMethod(method);
        sale.updatePaymentAmount(amount);
    }

    EventBus events;
    POSProfileData profile = sampleProfileData();
    SalesTransactionViewModel sale{events, true};
};

} // namespace

TEST_F(OpenTransaction, IsFollowedByOneThatKeepsOnlyTheProfile)
{
    sale.cart.addLine(sampleLine());
    sale.customer = sampleCustomer();
    sale.maxDiscountAmount = 5;
    sale.startCheckout();
    pay("Card", 10);

    const auto next = sale.cleanCopy(false);

    EXPECT_TRUE(next->stateAs<LoadedState>());
    EXPECT_FALSE(next->isOnline);
    EXPECT_TRUE(next->isEmpty());
    EXPECT_EQ(next->selectedCustomerId(), "Walk-in");
    EXPECT_EQ(next->selectedPaymentMethod().id, "Cash");
    EXPECT_EQ(next->totalPaidAmount(), 0);
    EXPECT_EQ(*next->maxDiscountAmount, 50);
    EXPECT_EQ(*next->maxDiscountPercentage, 10);
    EXPECT_EQ(sale.totalPaidAmount(), 10) << "a submission in flight still reads the old one";
}

TEST_F(OpenTransaction, CannotLoadAProfileWithoutPaymentMethods)
{
    profile.paymentMethods.clear();

    // The fixture has already loaded the sale once; without payment methods it falls back to the
    // loading state, where startCheckout has no effect.
    sale.initFromProfile(profile);
    sale.startCheckout();

    ASSERT_FALSE(sale.isLoaded());
    EXPECT_EQ(sale.stateAs<LoadingState>()->error, valueOf("pos_no_payment_methods"));
    EXPECT_FALSE(sale.hasCheckedOut());
    EXPECT_FALSE(sale.cleanCopy(true)->isLoaded());
}

TEST_F(OpenTransaction, IsEmptyUntilItHasALineOrAnotherCustomer)
{
    EXPECT_TRUE(sale.isEmpty());
    sale.customer = sampleCustomer();
    EXPECT_FALSE(sale.isEmpty());
    sale.customer = profile.defaultCustomer;
    EXPECT_TRUE(sale.isEmpty());

    int changes = 0;
    QObject::connect(&sale, &Controller::changed, [&] { ++changes; });
    sale.cart.addLine(sampleLine());
    EXPECT_FALSE(sale.isEmpty());
    EXPECT_EQ(changes, 1);
}

TEST_F(OpenTransaction, ComparesPaymentsWithTheAmountDueInCents)
{
    sale.cart.addLine(sampleLine("A", 12));
    // Remaining is paid minus due and unpaid the reverse: 10 + 5 against 20 gives -5.00 and 5.00.
    // With no outstanding amount the cart's 12 is due, leaving 3.00. Differences below a cent, as
    // in 87.454 against 87.45, count as nothing.
    const struct
    {
        std::optional<double> outstanding;
        double cash, card;
        const char *remaining, *unpaid;
    } cases[] = {
        {20, 10, 5, "-5.00", "5.00"},       {std::nullopt, 10, 5, "3.00", "-3.00"}, {3.3, 1.1, 2.2, "0.00", "0.00"},
        {87.454, 87.45, 0, "0.00", "0.00"}, {2.675, 2.675, 0, "0.00", "0.00"},
    };
    for (const auto &[outstanding, cash, card, remaining, unpaid] : cases) {
        sale.cart.updateFetchedData(0, {.outstandingAmount = outstanding});
        pay("Cash", cash);
        pay("Card", card);
        EXPECT_EQ(asFixed(sale.remainingAmount()), remaining) << cash;
        EXPECT_EQ(asFixed(sale.totalUnpaidAmount()), unpaid) << cash;
    }
}

TEST_F(OpenTransaction, KeepsTheEnteredAmountsWhenTheCheckoutIsCancelled)
{
    sale.startCheckout();
    ASSERT_TRUE(sale.stateAs<TransactionCheckoutState>());
    pay("Card", 7);
    sale.isAmountAssigned = true;

    sale.cancelCheckout();

    EXPECT_TRUE(sale.stateAs<LoadedState>());
    EXPECT_FALSE(sale.hasCheckedOut());
    EXPECT_FALSE(*sale.isAmountAssigned);
    EXPECT_EQ(sale.selectedPaymentMethod().amount, 7);
}

TEST_F(OpenTransaction, IsStoredAndSubmittedOnlyOnce)
{
    auto record = sampleSale();
    record.transactionId = "POS-1";
    EXPECT_THROW(sale.markSubmitted(), UnexpectedStateError);

    sale.startCheckout();
    sale.markCreated(record);
    // Cancelling does not forget the stored record, so the second checkout refuses another and
    // submits the first.
    sale.cancelCheckout();
    sale.startCheckout();
    EXPECT_TRUE(sale.hasCheckedOut());
    EXPECT_THROW(sale.markCreated(sampleSale()), UnexpectedStateError);

    sale.markSubmitted();
    EXPECT_THROW(sale.markSubmitted(), UnexpectedStateError);

    const auto *submitted = sale.stateAs<TransactionSubmittedState>();
    ASSERT_TRUE(submitted);
    EXPECT_EQ(submitted->transaction.transactionId, "POS-1");
    EXPECT_EQ(submitted->printLabel(), valueOf("print"));
    // The edit happens in place, so the pointer taken above sees the new count.
    sale.editSubmitted([](auto &state) { ++state.printCount; });
    EXPECT_EQ(submitted->printLabel(), valueOf("reprint"));
}
