/*
 * Builds the objects that live as long as the program and answers for who is signed in. The
 * callback given to the API wrapper starts logout() as a task of its own, so a refused call does
 * not wait for it.
 */
#include "app/composition.h"

#include "core/localizations.h"
#include "core/routes.h"
#include "kit/navigation/view_stack.h"

Composition::Composition(Platform machine, LogHistory &history)
    : platform(std::move(machine)),
      logHistory(history),
      preferences(platform.directories.applicationSupport),
      storage(preferences, platform.secrets),
      language(storage),
      application(storage),
      calls(platform.clock),
      offline(platform.connectivity, platform.clock, platform.settings),
      navigator(window.views()),
      prompts(window, platform.clock, platform.urlLauncher, platform.clipboard),
      api(prompts, offline, [this] { startTask(logout()); })
{}

// Throws instead of returning null, so callers may use the result unchecked.
std::shared_ptr<UserSessionData> Composition::user() const
{
    if (!application.session())
        throw std::logic_error(valueOf("invalid_user_session").toStdString());
    return application.session();
}

Task<> Composition::logout()
{
    // The session ends before the sign-in screen replaces the pages.
    co_await application.logOut();
    // Several calls may be refused at once; what the user has typed since the first must stay.
    if (!window.views().viewTypes().startsWith("LoginScreen"))
        navigator.resetTo(Routes::login);
}
