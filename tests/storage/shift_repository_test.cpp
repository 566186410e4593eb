/*
 * Creates, reads and closes shifts through the shift repository, and checks the counts that an
 * open shift shows for each payment method. Those counts are not part of what the tests save with
 * the shift: they follow from transactions and payment entries stored through another repository
 * on the same database. The tests share one constant shift and copy it where they expect a
 * difference.
 */
#include "core/localizations.h"
#include "support/storage/test_database.h"

namespace {

// The counts name their method but give no number, so a shift without transactions must read back
// with the default ones. The card has no opening amount, which must survive the round trip as
// well.
const POSOpenShift shift{.id = "SH-1",
                         .profile = {.id = "main",
                                     .title = "Main till",
                                     .currency = {"SAR", "Riyal"},
                                     .paymentMethods = {{.id = "cash",
                                                         .title = "Cash",
                                                         .type = "Cash",
                                                         .openingAmount = Money(100.5),
                                                         .transactionCount = {"cash"},
                                                         .paymentEntryCount = {"cash"}},
                                                        {.id = "card",
                                                         .title = "Card",
                                                         .type = "Bank",
                                                         .transactionCount = {"card"},
                                                         .paymentEntryCount = {"card"}}},
                                     .user = {.cashier = false, .sales = true},
                                     .separateCashierFromSalesUser = true},
                         .timestamp = "2025-03-05T06:00:00.000Z"};

struct Shifts : testing::Test, TestDatabase
{
    POSShiftRepository shifts = controller.getPOSShiftRepository();
};

TEST_F(Shifts, AShiftIsOpenForItsUserUntilItIsClosed)
{
    resultOf(shifts.createShift("sara", shift));
    EXPECT_EQ(resultOf(shifts.getOpenShift("sara")), shift);
    EXPECT_TRUE(resultOf(shifts.hasOpenShift("sara")));
    EXPECT_FALSE(resultOf(shifts.hasOpenShift("omar")));

    AppLocalizations::instance().setLanguage("ar");
    // In Arabic the title read back is the profile's id, main, where the read before the switch
    // gave Main till.
    EXPECT_EQ(resultOf(controller.getPOSShiftRepository().getOpenShift("sara"))->profile.title, "main");

    resultOf(shifts.setShiftAsClosed("SH-1"));
    EXPECT_EQ(resultOf(shifts.getOpenShift("sara")), std::nullopt);
}

TEST_F(Shifts, PaymentsAndEntriesOfTheShiftAreCountedByMethod)
{
    resultOf(shifts.createShift("sara", shift));
    const auto transactions = controller.getPOSTransactionRepository();
    // Two transactions belong to the shift and one to another, which must not be counted.
    for (const QString shiftId : {"SH-1", "SH-1", "SH-0"}) {
        resultOf(transactions.createTransaction(
            {.shiftId = shiftId, .timestamp = clock.now(), .payments = {{{"cash"}, 10}, {{"card"}, 0}}}));
    }
    const POSPaymentEntry entry{"SH-1", "sara", "C1", "SAR", "Receive", "card", 12.5, "2025-03-05T07:00:00.000Z"};
    resultOf(transactions.addPaymentEntry(entry));
    resultOf(transactions.addPaymentEntry({.shiftId = "SH-0", .modeOfPayment = "cash"}));

    auto expected = shift;
    // Cash counts 2, one for each transaction of SH-1. The card stays at its default although both
    // transactions list it, because its amount is 0 in them.
    expected.profile.paymentMethods[0].transactionCount.count = 2;
    // Only the card entry belongs to SH-1; the cash entry of SH-0 leaves the cash count alone.
    expected.profile.paymentMethods[1].paymentEntryCount.count = 1;
    EXPECT_EQ(resultOf(shifts.getOpenShift("sara")), expected);
    EXPECT_THAT(resultOf(transactions.getShiftPaymentEntries("SH-1")), testing::ElementsAre(entry));
}

TEST_F(Shifts, AFailedCreationLeavesNoShift)
{
    // The amounts are written along with the shift, so when they fail the shift itself must be
    // undone, or the user would have an open shift without amounts.
    failOn("INSERT", "POSShiftAmountEntity");
    EXPECT_THROW(resultOf(shifts.createShift("sara", shift)), std::runtime_error);
    EXPECT_FALSE(resultOf(shifts.hasOpenShift("sara")));
}

} // namespace
