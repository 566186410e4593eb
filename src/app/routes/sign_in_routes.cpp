/*
 * Binds the login screen to its route. Its recipe never reads app.user(), so the route can be
 * pushed before anyone has signed in, and the identity client is made from the calls alone,
 * without credentials.
 */
#include "app/composition.h"
#include "app/routes/feature_routes.h"
#include "screens/sign_in/login_controller.h"

void addSignInRoutes(RouteTable &routes, Composition &app)
{
    // The policy site is passed on even when empty; unlike the info route, this one has no user's
    // site to fall back on.
    routes.add(Routes::login, [&app] {
        return View{"LoginScreen", makeController<LoginController>(LoginController::Dependencies{
                                       .application = app.application,
                                       .storage = app.storage,
                                       .language = app.language,
                                       .identityClient = IdentityClient(app.calls),
                                       .api = app.api,
                                       .navigator = app.navigator,
                                       .prompts = app.prompts,
                                       .urlLauncher = app.platform.urlLauncher,
                                       .device = app.platform.device,
                                       .clock = app.platform.clock,
                                       .policySite = app.platform.settings.policySite,
                                   })};
    });
}
