/*
 * Pins down how the core value helpers round, format, parse and group, mostly with tables of input
 * and expected result that a loop runs through. Failures are reported with EXPECT macros, which do
 * not stop a test, so later rows and any cleanup still run. Two pieces of process-wide state are
 * changed here: the language held by AppLocalizations and the TZ environment variable.
 * Expectations on localised text hold only for the language set before them.
 */
#include "core/dates.h"
#include "core/enumerations.h"
#include "core/lists.h"
#include "core/localizations.h"
#include "core/money.h"
#include "core/numbers.h"
#include "core/text.h"
#include "support/base/testing.h"

#include <ctime>
#include <memory>

TEST(Money, RoundsByTheExactBinaryValueAndTiesAwayFromZero)
{
    // The double nearest to 1.005 lies just below it, so it gives 1.00, and 2.675 gives 2.67 for
    // the same reason. 0.125 is exact in binary and therefore a real tie, which goes away from
    // zero to 0.13. A small negative keeps its sign in the text, as "-0.00".
    const std::pair<double, const char *> cases[] = {
        {1.005, "1.00"}, {2.675, "2.67"},   {0.125, "0.13"}, {-0.125, "-0.13"},
        {0.625, "0.63"}, {-0.001, "-0.00"}, {12.5, "12.50"}, {1e15, "1000000000000000.00"},
    };
    for (const auto &[value, text] : cases) {
        EXPECT_EQ(asFixed(value), text);
        EXPECT_EQ(Money(value).amount(), QString(text).toDouble());
    }
    EXPECT_EQ(asFixed(NAN), "NaN");
    // Unlike asFixed, toPrecision takes 2.675 up to 2.68, so the two are not interchangeable.
    EXPECT_EQ(toPrecision(2.675), 2.68);
    EXPECT_EQ(toPrecision(-0.125), -0.13);
}

TEST(Money, RoundsAsWrittenWhereAskedTo)
{
    // Here the shortest decimal form decides, not the binary value: 1.005 counts as a tie and
    // becomes 1.01. Digits beyond the third still cannot carry over twice, so 0.994999 stays 0.99
    // and does not climb through 0.995 to 1.
    const std::pair<double, double> cases[] = {
        {1.005, 1.01},
        {2.675, 2.68},
        {0.575, 0.58},
        {-1.005, -1.01},
        {-2.675, -2.68},
        {0.125, 0.13},
        {1.0049, 1.00},
        {9.995, 10},
        {-99.995, -100},
        {0.994999, 0.99},
        {-0.004, 0},
        {12.5, 12.5},
        {3, 3},
        {-7, -7},
        {0, 0},
        {1e15 + 0.5, 1e15 + 0.5},
        {123456789.125, 123456789.13},
    };
    for (const auto &[value, rounded] : cases)
        EXPECT_EQ(roundedAsWritten(value), rounded) << asShortest(value).toStdString();
    // NaN never equals itself, so it needs isnan instead of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(roundedAsWritten(NAN)));
    EXPECT_EQ(roundedAsWritten(-INFINITY), -INFINITY);
}

TEST(Money, RoundsAfterEveryStep)
{
    // As plain doubles 0.1 + 0.2 is 0.30000000000000004; rounding the sum makes it equal to
    // Money(0.3).
    EXPECT_EQ(Money(0.1) + Money(0.2), Money(0.3));
    // The first product is rounded from 0.125 to 0.13 before it is multiplied by 100, hence 13 and
    // not 12.5.
    EXPECT_EQ((Money(1) * 0.125 * 100).toString(), "13.0");
    EXPECT_EQ((Money(5) - Money(0.25)).toString(), "4.75");
    EXPECT_FALSE(Money(NAN) <= Money(1));
    EXPECT_NE(Money(NAN), Money(NAN));
}

TEST(Money, TextsWriteTwoDecimalsAndTheCurrencyInEitherLanguage)
{
    // An empty currency leaves no trailing space. A negative amount with an Arabic currency starts
    // with a right-to-left and a left-to-right mark, which keep the minus sign in front of the
    // digits on screen; a positive one gets no marks.
    const struct
    {
        double amount;
        QString currency;
        QString text;
    } cases[] = {
        {0, "SAR", "0.00 SAR"},
        {12.5, "SAR", "12.50 SAR"},
        {69.69999999999999, "SAR", "69.70 SAR"},
        {-3, "SAR", "-3.00 SAR"},
        {1.005, "", "1.00"},
        {2.675, "EGP", "2.67 EGP"},
        {-3, "ر.س", "\u200F\u200E-3.00 ر.س"},
        {3, "ر.س", "3.00 ر.س"},
    };
    for (const char *language : {"en", "ar"}) {
        AppLocalizations::instance().setLanguage(language);
        for (const auto &each : cases)
            EXPECT_EQ(asAmount(each.amount, each.currency), each.text) << language << ' ' << each.amount;
    }
}

TEST(Numbers, TypedNumbersMayHaveDigitsOfEitherScript)
{
    // Arabic-Indic and Persian digits, the Arabic decimal separator and a mix of scripts are
    // accepted, and outer spaces are ignored. Text that is not wholly a number gives nullopt,
    // including "inf", which common double parsers accept.
    const std::pair<QString, std::optional<double>> cases[] = {
        {" 12.5 ", 12.5},
        {"١٢٫٥", 12.5},
        {"٠٫٧٥", 0.75},
        {"۳۰", 30},
        {"1٢", 12},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"inf", std::nullopt},
        {"١٢a", std::nullopt},
    };
    for (const auto &[text, number] : cases)
        EXPECT_EQ(parseNumber(text), number) << text.toStdString();
    // Characters other than digits, such as the plus sign and the space, pass through unchanged.
    EXPECT_EQ(withLatinDigits("+٩٦٦ ٥٠"), "+966 50");
}

TEST(Dates, OnlyLocalisedFormsFollowTheLanguage)
{
    const QDateTime date(QDate(2024, 3, 5), QTime(15, 7));
    EXPECT_EQ(DateTimeHelper::asFullDate(date), "Tue, 5 Mar 2024");
    EXPECT_EQ(DateTimeHelper::formatDate(date, DateTimeHelper::logPattern), "2024-03-05 3:07 PM");

    // Arabic names and comma, and the Latin digits of the amounts beside them.
    AppLocalizations::instance().setLanguage("ar");
    EXPECT_EQ(DateTimeHelper::asFullDate(date), "الثلاثاء، 5 مارس 2024");
    EXPECT_EQ(DateTimeHelper::formatDate(date, DateTimeHelper::logPattern), "2024-03-05 3:07 م");
    EXPECT_EQ(DateTimeHelper::formatDate(date, "yyyyMMdd-HHmmss", false), "20240305-150700");
    EXPECT_EQ(DateTimeHelper::asDate(date), "2024-03-05");
}

TEST(Dates, ServerMomentsAreUtcAndComparedByCalendarDay)
{
    // POSIX offsets count from local time to UTC, so "-3" means three hours ahead of UTC. tzset
    // makes the C library read the changed variable.
    qputenv("TZ", "<+03>-3");
    tzset();
    // 23:30 UTC is 02:30 on the next day at +03, so the local date is 6 March. Text that is no
    // date comes back as it was.
    EXPECT_EQ(DateTimeHelper::formatDeletionDateUtc("2024-03-05 23:30:00"), "Wed, 6 Mar 2024");
    EXPECT_EQ(DateTimeHelper::formatDeletionDateUtc("soon"), "soon");
    // The day written in the text is kept, without a shift to local time: at +03 this moment
    // already falls on 6 March.
    EXPECT_EQ(DateTimeHelper::convertTimeStampToDate("2024-03-05T23:30:00.000Z"), "2024-03-05");
    EXPECT_EQ(DateTimeHelper::convertTimeStampToDate("2024-03-05 01:30:00.123456"), "2024-03-05");

    const QDateTime evening(QDate(2024, 1, 31), QTime(23, 0));
    const QDateTime night(QDate(2024, 1, 31), QTime(1, 0));
    // The second date may be on the same day as the first or later; the hour does not count. In
    // UTC evening is 20:00 on 31 January but night is 22:00 on 30 January, an earlier day, so
    // isAfterUtc is false.
    EXPECT_TRUE(DateTimeHelper::isAfter(evening, night));
    EXPECT_TRUE(DateTimeHelper::isAfter(evening, night.addDays(1)));
    EXPECT_FALSE(DateTimeHelper::isAfterUtc(evening, night));
    // Without this the +03 zone would leak into tests that run later in the same process.
    qunsetenv("TZ");
    tzset();
}

TEST(Text, InitialsComeFromTheFirstTwoWords)
{
    // Runs of spaces do not count as words, and letters keep their case.
    EXPECT_EQ(getInitials("  Sara   bint Omar "), "Sb");
    EXPECT_EQ(getInitials("سارة"), "س");
    EXPECT_EQ(getInitials("   "), "");
}

TEST(Lists, GroupsKeepTheOrderOfFirstOccurrence)
{
    // The key function runs on the original numbers and the negation on what is stored. Key 1
    // comes first because 5 precedes 2; a map sorted by key would put 0 first.
    const auto groups = aggregate(std::vector{5, 2, 7}, [](int n) { return n % 2; }, std::negate());
    EXPECT_EQ(groups, (decltype(groups){{1, {-5, -7}}, {0, {-2}}}));

    // Moved, not copied, in the order of the range.
    std::vector<std::pair<int, std::unique_ptr<int>>> rows;
    for (const int n : {5, 2, 7})
        rows.emplace_back(n % 2, std::make_unique<int>(n));
    // A unique_ptr cannot be copied, so this compiles only if the rows are moved into their
    // groups. The key is read through a pointer to member.
    const auto byParity = groupedBy(std::move(rows), &std::pair<int, std::unique_ptr<int>>::first);
    const auto values = [&](int parity) {
        return mapL(byParity.at(parity), [](const auto &row) { return *row.second; });
    };
    EXPECT_EQ(values(1), (std::vector{5, 7}));
    EXPECT_EQ(values(0), (std::vector{2}));
    EXPECT_EQ(byParity.size(), 2U);
}

TEST(Enumerations, ServerTextsMatchExactly)
{
    EXPECT_EQ(salesTransactionTypeFromString("Credit"), SalesTransactionType::CreditFacility);
    EXPECT_FALSE(salesTransactionTypeFromString("credit"));
    // A missing code falls back to the generic name instead of failing.
    EXPECT_EQ(ZatcaAdditionalId::getTypeNameByCode("700"), "700 Number");
    EXPECT_EQ(ZatcaAdditionalId::getTypeNameByCode(std::nullopt), "Other ID");
}
