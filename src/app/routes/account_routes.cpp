#include "app/composition.h"
#include "app/routes/feature_routes.h"
#include "screens/account/language_controller.h"

void addAccountRoutes(RouteTable &routes, Composition &app)
{
    routes.add(Routes::settings,
               [&app] { return View{"LanguageScreen", makeController<LanguageController>(app.language)}; });
}
