/*
 * Loads a table of texts for each language when instance() is first called, and looks keys up in
 * the table of the selected one. The tables stay unchanged after construction and the selection is
 * one atomic index, so lookups from several threads need no lock. Placeholders are filled after
 * the lookup, and in a right-to-left language each argument is isolated before that.
 */
#include "core/localizations.h"

#include "core/json.h"
#include "core/logging.h"
#include "core/text.h"

#include <QFile>

#include <algorithm>

namespace {

std::optional<QHash<QString, QString>> loadTable(const QString &fileName)
{
    QFile file(":/assets/locale/" + fileName);
    const auto json = file.open(QIODevice::ReadOnly) ? parseJson(file.readAll()) : std::nullopt;
    // One value that is not a string rejects the whole file, as get<QString>() below would throw
    // on it. An array of strings would pass the last test, hence the test for an object.
    if (!json || !json->is_object() || !std::ranges::all_of(*json, &Json::is_string))
        return std::nullopt;

    QHash<QString, QString> table;
    for (const auto &[key, text] : json->items())
        table.insert(QString::fromStdString(key), text.get<QString>());
    return table;
}

} // namespace

AppLocalizations::AppLocalizations()
{
    for (const Language &language : languages()) {
        const QString fileName = "localization_" + language.code + ".json";
        // A language whose file fails to load can still be selected; its lookups then give the
        // keys.
        if (const auto table = loadTable(fileName))
            m_tables.insert(language.code, *table);
        else
            makeLogger("AppLocalizations").error("Unable to load " + fileName);
    }
}

AppLocalizations &AppLocalizations::instance()
{
    static AppLocalizations localizations;
    return localizations;
}

const std::array<Language, 2> &AppLocalizations::languages()
{
    static const std::array<Language, 2> table{{{"en", "English", false}, {"ar", "العربية", true}}};
    return table;
}

QLocale AppLocalizations::locale() const
{
    return QLocale(language().code == "ar" ? "ar_SA" : "en_US");
}

bool AppLocalizations::setLanguage(const QString &code)
{
    const auto found = std::ranges::find(languages(), code, &Language::code);
    if (found == languages().end())
        return false;
    const auto index = static_cast<std::size_t>(found - languages().begin());
    // exchange() returns the former index, so selecting the current language again emits nothing.
    if (m_selected.exchange(index) != index)
        emit languageChanged();
    return true;
}

QString AppLocalizations::valueOfLang(const QString &languageCode, const QString &key) const
{
    // An unknown language code gives an empty table, so the key comes back in that case too.
    return m_tables.value(languageCode).value(key, key);
}

QString valueOf(const QString &key)
{
    const auto &localizations = AppLocalizations::instance();
    return localizations.valueOfLang(localizations.language().code, key);
}

QString valueOfLang(const QString &key)
{
    return AppLocalizations::instance().valueOfLang("ar", key);
}

QString valueOfFormat(const QString &key, const QStringList &arguments)
{
    return formatText(valueOf(key), arguments);
}

QString formatText(const QString &text, const QStringList &arguments)
{
    if (!AppLocalizations::instance().isSelectedLanguageRTL())
        return fillPlaceholders(text, arguments);
    QStringList runs;
    for (const QString &argument : arguments)
        runs << isolated(argument);
    return fillPlaceholders(text, runs);
}

QString fillPlaceholders(const QString &format, const QStringList &arguments)
{
    QString text;
    qsizetype used = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        // At the end of the format this is a null character, which is neither a percent sign nor a
        // letter, so a final "%" is copied as it is.
        const QChar next = format[i] == '%' && i + 1 < format.size() ? format[i + 1] : QChar();
        // "%%" writes one percent sign and uses no argument.
        if (next == '%') {
            text += format[++i];
        } else if (next.isLetter() && used < arguments.size()) {
            // The letter itself does not matter: "%s of %d" with "2" and "5" gives "2 of 5".
            // Arguments are not scanned again, so a "%s" inside one stays. Placeholders left over
            // when the arguments run out stay as well, and surplus arguments are ignored.
            text += arguments[used++];
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

QString joinIsolated(const QStringList &parts, const QString &separator)
{
    QStringList runs;
    for (const QString &part : parts)
        runs << isolated(part);
    QString glue = separator;
    // Only the first blank changes: in " - " the one after the dash still lets the line break
    // there.
    if (glue.startsWith(' '))
        glue[0] = QChar::Nbsp;
    // Without a mark, a line of nothing but isolates would be laid out left to right.
    const QChar mark(AppLocalizations::instance().isSelectedLanguageRTL() ? 0x200F : 0x200E);
    // The mark is there even when there are no parts, so the result is never empty.
    return mark + runs.join(glue);
}
