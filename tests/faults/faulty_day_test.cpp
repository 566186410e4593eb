#include "support/base/testing.h"
#include "support/fault_run/fault_run.h"

namespace {

int settingOr(const char *name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

} // namespace

// The two variables try another day, or replay a long one under the sanitizers.
TEST(FaultyDay, NoSaleIsLostOrDoubled)
{
    const int sales = settingOr("DODORAV_FAULT_SALES", 100);
    const auto report =
        runFaultyDay({.seed = unsigned(settingOr("DODORAV_FAULT_SEED", 1)), .sales = sales, .kills = sales / 10});

    EXPECT_EQ(report.findings.join('\n').toStdString(), "");
    // A day on which these did not happen would prove little.
    EXPECT_GT(report.returns, 0);
    EXPECT_GT(report.paymentEntries, 0);
    EXPECT_GT(report.resent, 0);
    EXPECT_GT(report.unconfirmed, 0);
}
