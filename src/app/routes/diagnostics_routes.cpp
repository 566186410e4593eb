/*
 * Binds the two diagnostic screens to their routes: the log history comes from the composition,
 * the database viewer from the session that is pushed with the route.
 */
#include "app/composition.h"
#include "app/routes/feature_routes.h"
#include "screens/diagnostics/database_viewer_controller.h"
#include "screens/diagnostics/log_history_controller.h"
#include "services/session/pos_session.h"

void addDiagnosticsRoutes(RouteTable &routes, Composition &app)
{
    routes.add(Routes::logHistory,
               [&app] { return View{"LogHistoryScreen", makeController<LogHistoryController>(app.logHistory)}; });
    // The argument type is spelled out because the template cannot deduce it from a lambda.
    routes.add<std::shared_ptr<POSSession>>(Routes::databaseViewer, [&app](const std::shared_ptr<POSSession> &session) {
        const TableBrowser browser(session->dbController().database());
        return View{"DatabaseViewerScreen", makeController<DatabaseViewerController>(browser, app.navigator)};
    });
}
