#include "screens/account/language_controller.h"

#include "core/localizations.h"
#include "services/user/language_choice.h"

LanguageController::LanguageController(LanguageChoice &choice)
    : m_choice(choice), m_selectedLanguage(this, AppLocalizations::instance().language().displayName)
{}

QStringList LanguageController::languages() const
{
    QStringList names;
    for (const Language &language : AppLocalizations::languages())
        names << language.displayName;
    return names;
}

void LanguageController::changeLanguage()
{
    const Language &language = AppLocalizations::languages().at(languages().indexOf(*m_selectedLanguage));
    start(m_choice.updateLanguageAndReloadApp(language.code));
}
