/*
 * Checks the discount first as a pair of linked entries, then as the invoice discount dialog
 * stores it. The entry turns an amount into a percent of its base and back; the dialog adds the
 * maximum, the total and the supervisor's approval. Invoice tests start the dialog's task, work on
 * the dialog on top of the navigator, and read from the task whether the discount was stored.
 */
#include "cart_fixture.h"

#include "components/cart/discount/pos_discount_details_controller.h"

using namespace sandbox::sample;

namespace {

TEST(DiscountEntry, KeepsAmountAndPercentInStep)
{
    using enum DiscountEntry::Limit;
    // The typed text stays as it is while the other one is computed: 10 of 333 is 3.003 percent,
    // shown as 3.00. With `WholeBase` 51 of 50 is cut to 50.00, and without a limit 150 percent of
    // 50 gives 75.00. Text that is no number counts as zero, and a base of zero gives zero percent
    // instead of a division by it.
    const struct
    {
        DiscountEntry::Limit limit;
        double base;
        void (DiscountEntry::*set)(const QString &);
        QString typed;
        QString shown;
    } cases[] = {{WholeBase, 333, &DiscountEntry::setAmount, "10", "10 3.00"},
                 {WholeBase, 50, &DiscountEntry::setAmount, "51", "50.00 100.00"},
                 {WholeBase, 50, &DiscountEntry::setPercent, "100", "50.00 100"},
                 {WholeBase, 50, &DiscountEntry::setPercent, "150", "50.00 100.00"},
                 {None, 50, &DiscountEntry::setPercent, "150", "75.00 150"},
                 {None, 50, &DiscountEntry::setAmount, "1.2.", "0.00 0.00"},
                 {None, 0, &DiscountEntry::setAmount, "5", "5 0.00"}};
    for (const auto &each : cases) {
        DiscountEntry entry(nullptr, each.limit);
        entry.show(each.base, 0);
        (entry.*each.set)(each.typed);
        EXPECT_EQ(entry.amountText() + ' ' + entry.percentText(), each.shown);
    }
}

struct InvoiceDiscountTest : CartFixture
{
    InvoiceDiscountTest() { addLine(metformin, 62); }

    // Of a total of 1,240. Whether it was stored.
    bool enter(const QString &amount, double maximum)
    {
        // The task ends only with the dialog, so it is kept here and asked for its result last.
        auto stored = showInvoiceDiscount(session, rights.checker, maximum);
        const auto dialog = navigator.top<POSDiscountDetailsController>();
        EXPECT_FALSE(dialog->canSave());
        dialog->entry()->setAmount(amount);
        dialog->save();
        settle();
        // A refused save leaves the dialog open, and without this the task would not end.
        dialog->close();
        return resultOf(std::move(stored));
    }
};

TEST_F(InvoiceDiscountTest, StaysWithinTheMaximumAndTheTotal)
{
    editProfile([](POSProfileData &profile) { profile.allowSupervisorToBypassInvoiceGrandTotalDiscount = false; });
    EXPECT_FALSE(enter("45.01", 45));
    // A maximum of 0 sets none, so here it is the total of 1240.00 that refuses.
    EXPECT_FALSE(enter("1240.01", 0));
    EXPECT_THAT(prompts.toasts, testing::ElementsAre(ContainsText("45.00 "), ContainsText("1240.00")));
    EXPECT_EQ(cart().discountPercent(), 0);

    // 3.63 percent, as it is shown, would be 45.01.
    EXPECT_TRUE(enter("45", 45));
    EXPECT_DOUBLE_EQ(cart().discountValue(), 45);
    EXPECT_TRUE(enter("45", 0));
    EXPECT_EQ(cart().discountPercent(), 3.63);
    // With the bypass switched off above, the refusals came without asking a supervisor.
    EXPECT_EQ(rights.codesAsked, 0);
}

TEST_F(InvoiceDiscountTest, AnApprovalIsRecordedOnlyWithTheDiscountThatItAllowed)
{
    EXPECT_FALSE(enter("124", 45));
    rights.approves = true;
    // Approval lifts the maximum but not the total of 1,240, and a discount that fails must leave
    // no approval behind.
    EXPECT_FALSE(enter("2000", 45));
    EXPECT_FALSE(*sale().discountApproved);
    EXPECT_EQ(cart().discountPercent(), 0);

    // 124 of 1,240 is above the maximum of 45 and exactly 10 percent.
    EXPECT_TRUE(enter("124", 45));
    EXPECT_TRUE(*sale().discountApproved);
    EXPECT_EQ(*sale().approvedDiscountValue, 124);
    EXPECT_EQ(cart().discountPercent(), 10);
}

TEST_F(CartFixture, TheInvoiceDiscountOpensAtTheAmountThatTheCartShows)
{
    addLine(lipBalm, 2);
    ASSERT_EQ(asFixed(cart().total()), "16.10");
    // 95 percent of it is 15.295, which binary arithmetic puts a hair above the half cent.
    cart().setDiscountPercent(95);
    auto stored = showInvoiceDiscount(session, rights.checker, 0);
    const auto dialog = navigator.top<POSDiscountDetailsController>();
    // Compared with the cart's own figure and not with a fixed one, because both must round 15.295
    // the same way.
    EXPECT_EQ(dialog->entry()->amountText(), asFixed(cart().discountValue()));
    EXPECT_EQ(dialog->entry()->percentText(), "95.00");
    dialog->close();
    EXPECT_FALSE(resultOf(std::move(stored)));
}

} // namespace
