/*
 * Reloads Qt's translation and sets the layout direction at construction and at each change of
 * language.
 */
#include "app/toolkit_language.h"

#include "core/localizations.h"

#include <QGuiApplication>
#include <QLibraryInfo>

ToolkitLanguage::ToolkitLanguage()
{
    // With the translator as context, the connection ends when it is destroyed, before `this`
    // could dangle.
    QObject::connect(&AppLocalizations::instance(), &AppLocalizations::languageChanged, &m_translator,
                     [this] { follow(); });
    follow();
}

void ToolkitLanguage::follow()
{
    const QLocale locale = AppLocalizations::instance().locale();
    QCoreApplication::removeTranslator(&m_translator);
    // Without a matching translation none stays installed.
    if (m_translator.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_translator);
    QGuiApplication::setLayoutDirection(locale.textDirection());
}
