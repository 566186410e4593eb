/*
 * Binds the account routes to recipes that build their views from the composition. Registration
 * builds nothing: each lambda keeps a reference to the composition and reads the user, and with it
 * the site or credentials, when its route is pushed. The composition must therefore outlive the
 * table.
 */
#include "app/composition.h"
#include "app/routes/feature_routes.h"
#include "screens/account/contact_us/contact_us_controller.h"
#include "screens/account/delete_account/delete_account_controller.h"
#include "screens/account/language_controller.h"
#include "screens/account/totp_list_controller.h"

namespace {

View contactForm(Composition &app)
{
    return {"ContactUsScreen", makeController<ContactUsController>(ContactUsController::Dependencies{
                                   .email = app.user()->email(),
                                   .client = ContactUsClient(app.calls, app.user()->site()),
                                   .api = app.api,
                                   .navigator = app.navigator,
                                   .prompts = app.prompts,
                                   .clock = app.platform.clock,
                               })};
}

// Both deletion routes come through here and differ in the view type alone, so a change to these
// dependencies reaches both dialogs. It dereferences app.user(), so a user must be present when
// the route is pushed.
View deletionDialog(const QString &type, Composition &app)
{
    const auto controller = makeController<DeleteAccountController>(DeleteAccountController::Dependencies{
        .user = app.user(),
        .client = AccountDeletionClient(app.calls, app.user()->credentials()),
        .api = app.api,
        .navigator = app.navigator,
        .prompts = app.prompts,
        .events = app.bus,
        .clock = app.platform.clock,
        .signOut = [&app] { return app.logout(); },
    });
    return {.type = type, .controller = controller, .isDialog = true};
}

} // namespace

void addAccountRoutes(RouteTable &routes, Composition &app)
{
    routes.add(Routes::contactUs, [&app] { return contactForm(app); });
    routes.add(Routes::deleteAccount, [&app] { return deletionDialog("DeleteAccountDialog", app); });
    routes.add(Routes::cancelDeleteAccount, [&app] { return deletionDialog("CancelDeleteAccountDialog", app); });
    routes.add(Routes::settings,
               [&app] { return View{"LanguageScreen", makeController<LanguageController>(app.language)}; });
    // The features are read from the user on each push, so a screen opened later sees the user of
    // that moment.
    routes.add(Routes::totp, [&app] {
        return View{"TOTPListScreen",
                    makeController<TOTPListController>(app.user()->features(), app.totp, app.platform.clock)};
    });
}
