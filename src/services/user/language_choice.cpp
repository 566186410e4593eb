/*
 * Picks the interface language by offering codes to updateLanguageAndReloadApp in order of
 * preference until one is accepted, which also stores it.
 */
#include "services/user/language_choice.h"

#include "core/localizations.h"
#include "services/user/app_storage.h"

#include <algorithm>

Task<> LanguageChoice::initialize(QString deviceLanguageCode)
{
    // A code is tried only when the one before it was refused. The last comes from the list of
    // languages itself, so the search for it succeeds.
    for (const QString &code : {m_storage.selectedLanguageCode.get().value_or(""), deviceLanguageCode,
                                AppLocalizations::languages().front().code}) {
        if (co_await updateLanguageAndReloadApp(code))
            co_return;
    }
}

Task<bool> LanguageChoice::updateLanguageAndReloadApp(QString code)
{
    const auto &languages = AppLocalizations::languages();
    if (std::ranges::find(languages, code, &Language::code) == languages.end())
        co_return false;
    // Stored first, so that a choice that cannot be kept is not shown either.
    m_storage.selectedLanguageCode.set(code);
    co_return AppLocalizations::instance().setLanguage(code);
}
