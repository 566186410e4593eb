#include "app/composition.h"
#include "app/routes/feature_routes.h"
#include "screens/account/language_controller.h"
#include "screens/account/totp_list_controller.h"

void addAccountRoutes(RouteTable &routes, Composition &app)
{
    routes.add(Routes::settings,
               [&app] { return View{"LanguageScreen", makeController<LanguageController>(app.language)}; });
    routes.add(Routes::totp, [&app] {
        return View{"TOTPListScreen",
                    makeController<TOTPListController>(app.user()->features(), app.totp, app.platform.clock)};
    });
}
