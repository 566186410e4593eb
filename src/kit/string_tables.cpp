/*
 * Answers QML's questions about language and text from the one AppLocalizations instance and the
 * text helpers, keeping no state of its own. The instance's change signal is passed on, so
 * bindings to the properties are evaluated again.
 */
#include "kit/string_tables.h"

#include "core/localizations.h"
#include "core/text.h"

StringTables::StringTables(QObject *parent) : QObject(parent)
{
    connect(&AppLocalizations::instance(), &AppLocalizations::languageChanged, this, &StringTables::languageChanged);
}

QString StringTables::languageCode() const
{
    return AppLocalizations::instance().language().code;
}

bool StringTables::isRightToLeft() const
{
    return AppLocalizations::instance().isSelectedLanguageRTL();
}

QString StringTables::text(const QString &languageCode, const QString &key) const
{
    return AppLocalizations::instance().valueOfLang(languageCode, key);
}

QString StringTables::format(const QString &format, const QStringList &arguments) const
{
    return formatText(format, arguments);
}

QString StringTables::initialsOf(const QString &name)
{
    return getInitials(name);
}
