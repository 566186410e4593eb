#include "services/user/language_choice.h"

#include "core/localizations.h"
#include "services/user/app_storage.h"

Task<> LanguageChoice::initialize(QString deviceLanguageCode)
{
    for (const QString &code : {m_storage.selectedLanguageCode.get().value_or(""), deviceLanguageCode,
                                AppLocalizations::languages().front().code}) {
        if (co_await updateLanguageAndReloadApp(code))
            co_return;
    }
}

Task<bool> LanguageChoice::updateLanguageAndReloadApp(QString code)
{
    if (!AppLocalizations::instance().setLanguage(code))
        co_return false;
    m_storage.selectedLanguageCode.set(code);
    co_return true;
}
