/*
 * Binds the home screen, the module homes, the side menu and the info screen to their routes. The
 * lambdas keep the composition by reference and their own small values by copy, and read the user
 * or POS manager only when a view is built.
 */
#include "app/composition.h"
#include "app/routes/feature_routes.h"
#include "screens/home/home_screen_controller.h"
#include "screens/home/info_controller.h"
#include "screens/home/module_home_controller.h"
#include "screens/home/side_menu_controller.h"

void addHomeRoutes(RouteTable &routes, Composition &app)
{
    // A local of this function, so the lambdas that outlive it copy it.
    const SignOut signOut = [&app] { return app.logout(); };

    routes.add(Routes::home, [&app, signOut] {
        return View{"HomeScreen", makeController<HomeScreenController>(HomeScreenController::Dependencies{
                                      .user = app.user(),
                                      .gate = app.features,
                                      .calls = app.calls,
                                      .api = app.api,
                                      .connectivity = app.offline,
                                      .events = app.bus,
                                      .navigator = app.navigator,
                                      .prompts = app.prompts,
                                      .clock = app.platform.clock,
                                      .signOut = signOut,
                                  })};
    });

    // This helper runs only during registration and may capture by reference. The lambda it stores
    // must copy moduleId, whose reference need not last beyond the call.
    const auto addModuleHome = [&](const QString &route, const QString &moduleId) {
        routes.add(route, [&app, moduleId] {
            return View{"ModuleHomeScreen",
                        makeController<ModuleHomeController>(moduleId, app.pos.manager(), app.features)};
        });
    };
    addModuleHome(Routes::pos, ModuleIds::pos);
    addModuleHome(Routes::materialRequest, ModuleIds::materialRequests);
    addModuleHome(Routes::quotation, ModuleIds::quotation);

    routes.add(Routes::sideMenu, [&app, signOut] {
        return View{"SideMenuDrawer", makeController<SideMenuController>(app.user(), app.navigator, app.bus, signOut)};
    });
    routes.add(Routes::info, [&app] {
        const Platform &platform = app.platform;
        // The site from the settings wins. Only when it is empty is the user's own site used, and
        // app.user() dereferenced.
        const QString policySite =
            platform.settings.policySite.isEmpty() ? app.user()->site().toString() : platform.settings.policySite;
        return View{"InfoScreen", makeController<InfoController>(platform.directories.applicationSupport, policySite,
                                                                 platform.urlLauncher, app.prompts)};
    });
}
