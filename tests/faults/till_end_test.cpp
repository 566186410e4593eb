#include "support/base/testing.h"
#include "support/fault_run/till_protocol.h"

#include <QCoreApplication>
#include <QProcess>

// A day that a till ends by itself shows what it threw and what it did before, on the till's error output.
TEST(FaultTill, ThatEndsByItselfTellsWhatItThrewAndItsLastRecords)
{
    QProcess till;
    till.start(QCoreApplication::applicationDirPath() + "/dodorav-fault-till", {});
    ASSERT_TRUE(till.waitForStarted());
    // Not a set-up of any kind.
    till.write((nlohmann::json{{TillWord::setUp, 5}}.dump() + '\n').c_str());
    ASSERT_TRUE(till.waitForFinished());

    const std::string told = till.readAllStandardError().toStdString();
    EXPECT_EQ(till.exitStatus(), QProcess::CrashExit);
    EXPECT_THAT(told, testing::HasSubstr("The till threw: "));
    EXPECT_THAT(told, testing::ContainsRegex("Its last [0-9]+ records:"));
}
