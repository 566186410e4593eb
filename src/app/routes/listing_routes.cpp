/*
 * Binds the link details and the customer statement to their routes. Both take the PdfWidget
 * dependencies from document_routes, since both can lead to a document.
 */
#include "app/composition.h"
#include "app/routes/document_routes.h"
#include "app/routes/feature_routes.h"
#include "screens/listing/customer_statement_controller.h"
#include "screens/listing/link_details_controller.h"

void addListingRoutes(RouteTable &routes, Composition &app)
{
    routes.add<Routes::LinkDetailsArguments>(Routes::linkDetails, [&app](const Routes::LinkDetailsArguments &link) {
        return View{"LinkDetailsScreen",
                    makeController<LinkDetailsController>(pdfWidgetDependencies(app), app.navigator, link)};
    });

    routes.add(Routes::customerStatement, [&app] {
        // Read once per push, so the listing and the details work with the same credentials. The
        // nested braces below fill their aggregates by position, so their order must match the
        // fields.
        const Credentials credentials = app.user()->credentials();
        const CustomerStatementController::Dependencies dependencies{
            .listing = {app.calls, credentials, app.api, app.platform.clock},
            .details = {pdfWidgetDependencies(app), {app.calls, credentials}, app.navigator, app.platform.clock},
            .links = {app.navigator, app.platform.urlLauncher, app.prompts},
            .navigator = app.navigator,
            .prompts = app.prompts};
        return View{"CustomerSOAListScreen", makeController<CustomerStatementController>(dependencies)};
    });
}
