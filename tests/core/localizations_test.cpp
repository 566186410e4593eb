/*
 * Checks the English and Arabic text tables against each other and against the keys found in the
 * source code, then the look-up functions that read them. Helpers load a table from the
 * application's resources and pull key literals out of source text with regular expressions. The
 * selected language is shared by the whole process, so a test that needs a particular one sets it
 * through the single AppLocalizations instance.
 */
#include "core/json.h"
#include "core/localizations.h"
#include "support/base/testing.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace {

// Gives an empty array when the file cannot be opened. In tableOf() that is no valid JSON, so a
// missing table fails the test instead of passing as an empty one.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Json tableOf(const QString &languageCode)
{
    return parseJson(contentsOf(":/assets/locale/localization_" + languageCode + ".json")).value();
}

// Returns the first group of each match in the order of the text, so comparing two lists compares
// order and repeats too.
QStringList capturesOf(const QRegularExpression &pattern, const QString &text)
{
    QStringList captures;
    for (const auto &match : pattern.globalMatch(text))
        captures << match.captured(1);
    return captures;
}

// Every key literal in the first argument of a look-up, so that `valueOf(isOn ? "on" : "off")` counts too.
QStringList keysUsedIn(const QString &source)
{
    // Captures the argument up to its first comma outside parentheses. Group 2 calls itself, so
    // nested calls with commas of their own stay within the argument.
    static const QRegularExpression lookUp(
        R"((?:\bvalueOf(?:Format)?|(?<!\.)valueOfLang)\(((?:[^(),]|(\((?:[^()]|(?2))*\)))*))");
    // Accepts a literal that is the whole argument or a branch of a conditional. In is("x") ? "b"
    // : "c" it finds b and c, but not x, which follows a parenthesis. The closing colon is only
    // looked at, not consumed, because the next literal needs it as its start.
    static const QRegularExpression key(R"re((?:^|[?:])\s*"([^"]+)"\s*(?=$|:))re");
    QStringList keys;
    for (const QString &argument : capturesOf(lookUp, source))
        keys << capturesOf(key, argument);
    return keys;
}

} // namespace

TEST(StringTables, HaveTheSameKeysAndPlaceholders)
{
    const Json english = tableOf("en");
    const Json arabic = tableOf("ar");
    const QRegularExpression placeholder("(%[a-z])");

    // Equal sizes, together with the check that each English key is in the Arabic table, rule out
    // extra Arabic keys.
    EXPECT_EQ(english.size(), arabic.size());
    for (const auto &[key, text] : english.items()) {
        ASSERT_TRUE(arabic.contains(key)) << key;
        // Values are filled in by position, so the placeholders must agree in order as well as in
        // number.
        EXPECT_EQ(capturesOf(placeholder, text.get<QString>()), capturesOf(placeholder, arabic[key].get<QString>()))
            << key;
    }
}

TEST(StringTables, HaveEveryKeyThatTheCodeUses)
{
    // Tries the extraction on a known line first, since a pattern that misses keys would let the
    // scan below pass unnoticed.
    ASSERT_EQ(keysUsedIn(R"(valueOf("a") + valueOfFormat(is("x") ? "b" : "c", {"y"}))"), QStringList({"a", "b", "c"}));

    const Json english = tableOf("en");
    int uses = 0;
    for (QDirIterator files(DODORAV_SOURCE_DIR, {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        for (const QString &key : keysUsedIn(contentsOf(path))) {
            ++uses;
            EXPECT_TRUE(english.contains(key.toStdString())) << key.toStdString() << " in " << path.toStdString();
        }
    }
    // Fails if the scan found nothing, for instance because the source directory is wrong.
    EXPECT_GT(uses, 0);
}

TEST(StringTables, SayWhatTheirPlacesDo)
{
    const struct
    {
        const char *key;
        const char *languageCode;
        const char *says;
        // Empty where nothing is ruled out.
        const char *saysNot;
    } cases[] = {
        // An order may be read-only without any advance.
        {"prepaid_orders_read_only", "en", "order", "advance"},
        {"prepaid_orders_read_only", "ar", "الطلب", "عربون"},
        // Stands after a count of invoices.
        {"invoices", "en", "Invoices", ""},
        {"invoices", "ar", "فواتير", "فاتورة"},
        // The database viewer's button, which the English calls "ADD FILTERS".
        {"choose_columns", "ar", "إضافة عوامل التصفية", "الأعمدة"},
    };
    for (const auto &[key, languageCode, says, saysNot] : cases) {
        // A missing key yields an empty text, which then fails the first expectation below.
        const QString text = tableOf(languageCode).value(key, QString());
        EXPECT_TRUE(text.contains(says)) << key << ' ' << languageCode;
        // An empty string is contained in every text, so it has to be skipped before the search.
        EXPECT_FALSE(*saysNot && text.contains(saysNot)) << key << ' ' << languageCode;
    }
}

TEST(AppLocalizations, LooksTextsUpInTheSelectedLanguage)
{
    auto &localizations = AppLocalizations::instance();
    EXPECT_EQ(valueOf("cash"), "Cash");
    // Finds the Arabic text although English is selected, unlike valueOf() above.
    EXPECT_EQ(valueOfLang("cash"), "نقدي");
    // An unknown key comes back as it is, which also lets a test pass a format of its own to
    // valueOfFormat().
    EXPECT_EQ(valueOf("no such key"), "no such key");
    // The first value is itself "%s" and must stay as inserted; the second value goes to %d, and
    // %% becomes a single sign.
    EXPECT_EQ(valueOfFormat("%s of %d at 100%%", {"%s", "2"}), "%s of 2 at 100%");

    // A language without a table is refused and the selection stays with English.
    EXPECT_FALSE(localizations.setLanguage("fr"));
    EXPECT_FALSE(localizations.isSelectedLanguageRTL());
    EXPECT_TRUE(localizations.setLanguage("ar"));
    EXPECT_TRUE(localizations.isSelectedLanguageRTL());
    EXPECT_EQ(valueOf("cash"), "نقدي");
}

TEST(AppLocalizations, KeepsTheValuesOfAnArabicLineInTheirOwnDirection)
{
    struct Case
    {
        QString languageCode;
        QString customer;
        QString sentence;
        QString line;
    };
    // In Arabic the values of a sentence are wrapped in U+2068 and U+2069, so that a minus sign or
    // a Latin code keeps its own order; the English sentence stays plain. A joined line wraps its
    // values in both languages, opens with the mark of the language's direction, and has a
    // no-break space before the dash.
    const Case cases[] = {
        {"en", "Walk-in", "POS-1 (-2.50) for Walk-in",
         "\u200E\u2068POS-1\u2069\u00A0- \u2068-2.50\u2069\u00A0- \u2068Walk-in\u2069"},
        {"ar", "عميل نقدي", "\u2068POS-1\u2069 (\u2068-2.50\u2069) for \u2068عميل نقدي\u2069",
         "\u200F\u2068POS-1\u2069\u00A0- \u2068-2.50\u2069\u00A0- \u2068عميل نقدي\u2069"},
    };
    for (const auto &[languageCode, customer, sentence, line] : cases) {
        AppLocalizations::instance().setLanguage(languageCode);
        const QStringList values{"POS-1", "-2.50", customer};
        EXPECT_EQ(valueOfFormat("%s (%s) for %s", values), sentence);
        EXPECT_EQ(formatText("%s (%s) for %s", values), sentence) << "as a view fills it";
        EXPECT_EQ(joinIsolated(values, " - "), line);
    }
    // Puts English back, as later tests in the same process share the instance.
    AppLocalizations::instance().setLanguage("en");
}
