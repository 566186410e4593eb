/*
 * Checks time-based codes against values worked out separately, and then the limits of accepting
 * them. A manual clock sets the moment, so the start and end of a period can be hit to the
 * millisecond.
 */
#include "core/totp.h"

#include "support/base/manual_clock.h"
#include "support/base/testing.h"

TEST(Totp, GivesTheCodesOfTheClientsInTheField)
{
    // Worked out with Python's hmac and base64 modules.
    const std::vector<std::tuple<QString, int, qint64, QString>> cases{
        {"k", 30, 1700000010, "211852"},
        {"k", 30, 1700000039, "211852"},
        {"k", 30, 1700000040, "873362"},
        {"k", 30, 1700001000, "003596"},
        {"ten-chars!", 60, 1700000010, "116815"},
        {"a-key-that-is-longer-than-the-block-of-the-hash", 45, 4200000000, "882806"},
    };
    ManualClock clock;
    const TOTPHelper totp(clock, "Shop2025");
    // 1700000010 is a multiple of 30, so its period lasts through 1700000039 and the next code
    // begins at 1700000040. Codes are texts because leading zeros count, and 4200000000 lies
    // beyond the range of a signed 32-bit number.
    for (const auto &[key, interval, time, code] : cases) {
        clock.setNow(QDateTime::fromSecsSinceEpoch(time));
        EXPECT_EQ(totp.generateCode(key, interval), code) << time;
    }
}

TEST(Totp, AcceptsOnlyTheWholeCodeOfTheCurrentPeriod)
{
    ManualClock clock;
    clock.setNow(QDateTime::fromSecsSinceEpoch(1700000010));
    const TOTPHelper totp(clock, "Shop2025");
    const QString code = totp.generateCode("k", 30);

    // The last millisecond of the period, where the code is still valid; one more and it is
    // refused, with no grace for the previous period.
    clock.advance(29'999ms);
    EXPECT_EQ(totp.getElapsedTime(30), 29'999ms);
    EXPECT_TRUE(totp.validateCode("k", 30, code));
    for (const QString &wrong : {QString(), code.left(5), QString(code + '0')})
        EXPECT_FALSE(totp.validateCode("k", 30, wrong));

    clock.advance(1ms);
    EXPECT_EQ(totp.getElapsedTime(30), 0ms);
    EXPECT_FALSE(totp.validateCode("k", 30, code));
}

TEST(Totp, AcceptsNoCodeWithoutAProperPrefix)
{
    const ManualClock clock;
    // Empty, too short, one character too long, and eight characters with one outside ASCII. The
    // helper must refuse even the code that it generated itself.
    for (const QString prefix : {"", "short", "nine-char", "Shop202é"}) {
        const TOTPHelper totp(clock, prefix);
        EXPECT_FALSE(totp.validateCode("k", 30, totp.generateCode("k", 30))) << prefix.toStdString();
    }
}
