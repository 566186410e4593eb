/*
 * Binds the payment entry screen to its route and hands it a way to open the POS drawer.
 */
#include "app/composition.h"
#include "app/routes/feature_routes.h"
#include "components/drawer/pos_drawer_controller.h"
#include "screens/payment_entries/pos_payment_entry_controller.h"

void addPaymentEntryRoutes(RouteTable &routes, Composition &app)
{
    routes.add<std::shared_ptr<POSSession>>(Routes::paymentEntry, [&app](const std::shared_ptr<POSSession> &session) {
        // Holds the session by shared pointer, so it stays alive as long as the callback does. One
        // flag, hasTools, switches both the database and the close-shift entry.
        const auto showDrawer = [&app, session](Controller &screen, bool hasTools) {
            showPosDrawer(
                screen, session, app.features,
                {.currentFeature = AppFeatures::paymentEntry, .viewDatabase = hasTools, .closeShift = hasTools});
        };
        return View{"POSPaymentEntryScreen", makeController<POSPaymentEntryController>(
                                                 session, app.printer, app.platform.directories.temporary, showDrawer)};
    });
}
