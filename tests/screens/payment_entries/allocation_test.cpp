/*
 * Checks how a paid amount is spread over ticked invoices and which shares are then sent. One test
 * walks a table of cases through allocateInvoices and compares the amounts in invoice order; the
 * other hands its result to allocationsToSend, whose ids come out in the order of ticking.
 */
#include "screens/payment_entries/allocation.h"

#include "core/lists.h"
#include "support/base/testing.h"

using enum POSPaymentMode;
using testing::ElementsAre;

namespace {

// Their ids are "a", "b" and so on. Each still carries an earlier allocation.
std::vector<POSUnpaidInvoice> invoicesOf(const std::vector<double> &outstandingAmounts)
{
    char id = 'a';
    return mapL(outstandingAmounts, [&](double outstanding) {
        return POSUnpaidInvoice{.id = QChar(id++), .outstandingAmount = outstanding, .allocatedAmount = 7};
    });
}

} // namespace

TEST(Allocation, FollowsTheOrderOfTicking)
{
    // A credit note adds to what is left for later ticks: 100 over -50 and 200 gives -50 and 150.
    // With 10 paid the note gives just 10, so the next invoice gets 20.
    const struct
    {
        POSPaymentMode mode;
        double amount;
        std::vector<double> outstanding;
        QStringList ticked;
        std::vector<double> allocated;
    } cases[] = {
        {Receive, 100, {30, 50, 40}, {"a", "b", "c"}, {30, 50, 20}},
        {Receive, 100, {30, 50, 40}, {"c", "b", "a"}, {10, 50, 40}},
        {Receive, 100, {30, 50, 40}, {"b"}, {0, 50, 0}},
        {Receive, 0, {30, -50}, {"a", "b"}, {0, 0}},
        {Receive, -5, {30}, {"a"}, {0}},
        {Receive, 100, {-50, 200}, {"a", "b"}, {-50, 150}},
        {Receive, 10, {-50, 200}, {"a", "b"}, {-10, 20}},
        {Pay, 60, {-50, -50, -50}, {"a", "b", "c"}, {-50, -10, 0}},
    };
    for (const auto &row : cases) {
        const auto invoices = allocateInvoices(invoicesOf(row.outstanding), row.ticked, row.amount, row.mode);
        EXPECT_EQ(mapL(invoices, &POSUnpaidInvoice::allocatedAmount), row.allocated) << "case " << &row - cases;
    }
}

TEST(Allocation, SendsNothingThatRoundsToZero)
{
    const QStringList ticked{"b", "a", "c"};
    // In floating point 0.8 - 0.7 - 0.1 leaves about 8e-17 for the third invoice.
    const auto invoices = allocateInvoices(invoicesOf({0.1, 0.7, 5}), ticked, 0.8, Receive);
    ASSERT_GT(invoices[2].allocatedAmount, 0);
    EXPECT_THAT(mapL(allocationsToSend(invoices, ticked), &InvoiceAllocationIn::id), ElementsAre("b", "a"));
}
