/*
 * Builds the sales and returns screens' routes, and the sale dependencies that the quotation route
 * shares.
 */
#include "app/routes/sales_routes.h"

#include "app/composition.h"
#include "app/routes/feature_routes.h"
#include "screens/sales/sales_screen_controller.h"

// Takes the session by value and moves it into the result, so the caller's shared pointer is left
// as it was and the result owns a share.
SalesTransactionController::Dependencies saleDependencies(Composition &app, std::shared_ptr<POSSession> session)
{
    const Platform &platform = app.platform;
    return {.session = std::move(session),
            .rights = app.rights,
            .printer = app.printer,
            .devices = {platform.scanner, platform.vibration, platform.clipboard},
            .temporaryDirectory = platform.directories.temporary};
}

void addSalesRoutes(RouteTable &routes, Composition &app)
{
    // Sales and returns open the same screen and controller class. Only the type, copied into the
    // stored lambda, separates them.
    const auto addScreen = [&](const QString &route, TransactionType type) {
        routes.add<std::shared_ptr<POSSession>>(route, [&app, type](const std::shared_ptr<POSSession> &session) {
            return View{"SalesTransactionScreen",
                        makeController<SalesScreenController>(saleDependencies(app, session), app.features,
                                                              app.platform.fileDialogs, type)};
        });
    };
    addScreen(Routes::sales, TransactionType::Sales);
    addScreen(Routes::returns, TransactionType::Returns);
}
