/*
 * Checks what a shift is expected to hold at closing, how counted amounts are compared with that,
 * and how user roles choose the mode of operation. Small builders make payments, sales, returns
 * and payment entries with just the fields the calculations need. Amounts are compared as Money,
 * so both sides are rounded to the cent before they meet.
 */
#include "domain/shifts/operation_mode.h"
#include "domain/shifts/shift_totals.h"
#include "support/base/testing.h"
#include "support/domain/samples.h"

namespace {

// Uses one text for both parts of the method, so it can be matched with the profile's methods by
// that text.
POSPayment paid(const QString &method, double amount)
{
    return {{method, method}, amount};
}

POSTransaction sale(double grandTotal, std::vector<POSPayment> payments)
{
    return {.grandTotal = grandTotal, .payments = std::move(payments)};
}

// Changes just the type. The amounts stay positive, and the calculation has to subtract them.
POSTransaction returned(POSTransaction transaction)
{
    transaction.transactionType = TransactionType::Returns;
    return transaction;
}

POSPaymentEntry entry(const QString &mode, const QString &method, double amount)
{
    return {.mode = mode, .modeOfPayment = method, .amount = amount};
}

} // namespace

TEST(Shift, ExpectsTheOpeningAmountPlusWhatEachMethodTookIn)
{
    // 1.004 is rounded to 1.00 at each addition, so three sales give 103 and not the 103.01 of a
    // sum rounded at the end. The sale's total of 2 is higher, so no change is involved.
    const auto fraction = sale(2, {paid("Cash", 1.004)});
    const struct
    {
        const char *name;
        std::vector<POSTransaction> transactions;
        std::vector<POSPaymentEntry> entries;
        double cash, card;
    } cases[] = {
        {"nothing sold", {}, {}, 100, 0},
        {"change is not kept", {sale(100, {paid("Cash", 120)})}, {}, 200, 0},
        {"only cash gives change", {sale(100, {paid("Card", 120)})}, {}, 100, 120},
        {"paid short", {sale(100, {paid("Cash", 80)})}, {}, 180, 0},
        {"split", {sale(3.3, {paid("Cash", 1.1), paid("Card", 2.2)})}, {}, 101.1, 2.2},
        {"returns", {returned(sale(50, {paid("Cash", 60)})), returned(sale(50, {paid("Card", 50)}))}, {}, 50, -50},
        {"a method counts once a sale", {sale(30, {paid("Card", 10), paid("Card", 20)})}, {}, 100, 10},
        {"each step is rounded", {fraction, fraction, fraction}, {}, 103, 0},
        {"payment entries",
         {},
         {entry("Receive", "Card", 30), entry("pAY", "Cash", 30), entry("Pay", "Cheque", 7)},
         70,
         30},
    };
    for (const auto &[name, transactions, entries, cash, card] : cases) {
        const auto methods = calculateShiftAmounts(sampleShift().profile, entries, transactions).paymentMethods;
        // The positions rely on the sample profile listing cash first and card second.
        EXPECT_EQ(methods[0].expectedClosingAmount, Money(cash)) << name;
        EXPECT_EQ(methods[1].expectedClosingAmount, Money(card)) << name;
        EXPECT_EQ(expectedTotalClosingAmounts(methods), Money(cash + card)) << name;
    }
}

TEST(Shift, CashIsCountedAsAnAmountAndOtherMethodsAsInvoices)
{
    POSShiftAmount cash{.type = "Cash",
                        .closingAmount = Money(99.9),
                        .expectedClosingAmount = Money(100),
                        .transactionCount = {.count = 4}};
    EXPECT_TRUE(cash.isMandatory());
    // The difference is expected less counted, so a shortage is positive.
    EXPECT_EQ(cash.closingDifference(), Money(0.1));
    EXPECT_EQ(cash.transactionsCount(), 4);
    cash.closingAmount = Money(100);
    EXPECT_FALSE(cash.isMandatory());

    POSShiftAmount card{.type = "Bank", .expectedClosingAmount = Money(75.5), .transactionCount = {.count = 2}};
    // For a method other than cash the argument is a number of invoices. Since 2 matches the
    // expected count, the whole expected amount of 75.5 is taken as closed.
    card.updateClosingAmount(2);
    EXPECT_FALSE(card.isMandatory());
    EXPECT_EQ(totalClosingAmounts({cash, card}), Money(175.5));

    // With a count that does not match, no amount can be assumed, so the closing amount goes back
    // to zero. The difference is 2 - 3 = -1, and the count reported is the one entered.
    card.updateClosingAmount(3);
    EXPECT_TRUE(card.isMandatory());
    EXPECT_EQ(card.closingAmount, Money());
    EXPECT_EQ(card.differenceInvoices(), -1);
    EXPECT_EQ(card.transactionsCount(), 3);
}

TEST(Shift, ReturnsLowerTheNumberOfItemsSold)
{
    // Three pieces sold less one returned leaves 2.
    EXPECT_EQ(totalSoldItems({sampleSale({sampleLine("A", 10, 2), sampleLine("B")}), returned(sampleSale())}), 2);
}

TEST(OperationMode, FollowsTheUsersRolesOnlyWhereTheProfileSeparatesThem)
{
    const auto modeOf = [](bool separate, ProfileUser user) {
        return getOperationMode({.user = user, .separateCashierFromSalesUser = separate});
    };
    // Without separation the roles are not looked at, so even a user with neither role gets a
    // mode. With separation the same user gets an error value.
    EXPECT_EQ(modeOf(false, {.cashier = false, .sales = false}), SalesOperationMode::SimplePOS);
    EXPECT_EQ(modeOf(true, {.cashier = true, .sales = true}), SalesOperationMode::CashierAndSales);
    EXPECT_EQ(modeOf(true, {.cashier = true, .sales = false}), SalesOperationMode::Cashier);
    EXPECT_EQ(modeOf(true, {.cashier = false, .sales = true}), SalesOperationMode::Sales);
    EXPECT_EQ(modeOf(true, {.cashier = false, .sales = false}), std::unexpected(QString("Invalid operation mode")));
}

TEST(PaymentEntry, CreditNotesOffsetTheInvoicesAllocated)
{
    EXPECT_EQ(totalAllocatedAmount({{.allocatedAmount = 30}, {.allocatedAmount = -10}}), 20);
    // The sign is dropped from the sum and not from each amount: -30 + 10 gives 20, where adding
    // absolute values would give 40.
    EXPECT_EQ(totalAllocatedAmount({{.allocatedAmount = -30}, {.allocatedAmount = 10}}), 20);
}
