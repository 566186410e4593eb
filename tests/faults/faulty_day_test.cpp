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
    const auto report = runFaultyDay({.seed = unsigned(settingOr("DODORAV_FAULT_SEED", 1)),
                                      .sales = sales,
                                      .kills = sales / 10,
                                      .powerCuts = sales / 50});

    EXPECT_EQ(report.findings.join('\n').toStdString(), "");
    // A day on which these did not happen would prove little.
    EXPECT_GT(report.returns, 0);
    EXPECT_GT(report.offlineReturns, 0);
    EXPECT_GT(report.paymentEntries, 0);
    EXPECT_GT(report.resumedSales, 0);
    EXPECT_GT(report.batchSales, 0);
    EXPECT_GT(report.serialSales, 0);
    EXPECT_GT(report.powerCuts, 0);
    EXPECT_GT(report.closedWithUnsent, 0);
    EXPECT_GT(report.resent, 0);
    EXPECT_GT(report.unconfirmed, 0);
}

// Each of these tills is built with one of the patches in regressions/, a fault that the unit tests may miss and a day
// has to find, and the day must find it for what it is: a till that merely breaks would find something else. The day
// ends at the first finding, so the long one costs little unless the fault goes unseen.
struct Regression
{
    const char *patch;
    // What the day may say of it.
    const char *findings;
};

class FaultyDayOfRegression : public testing::TestWithParam<Regression>
{};

TEST_P(FaultyDayOfRegression, IsFound)
{
    const auto [patch, findings] = GetParam();
    const auto report =
        runFaultyDay({.sales = 400, .kills = 40, .powerCuts = 16, .till = QString("dodorav-fault-till-") + patch});

    std::vector<std::string> found;
    for (const QString &finding : report.findings)
        found.push_back(finding.toStdString());
    EXPECT_THAT(found, testing::Contains(testing::ContainsRegex(findings)));
}

INSTANTIATE_TEST_SUITE_P(Regressions, FaultyDayOfRegression,
                         testing::Values(Regression{"renamed_retry", " is doubled"},
                                         Regression{"sent_in_open_shift", "the books of the shift "},
                                         Regression{"unconfirmed_drafts_deleted", "missing from the till's shift"},
                                         Regression{"unsynced_commits", " is lost|missing from the till's shift"}),
                         [](const auto &info) { return std::string(info.param.patch); });
